#include "enemies/shootEnemy.h"

#include "platform/engine.h"

namespace ovr {

void shootEnemy::onFrame() {
  readKey(fiercliack);
  // Two rays and their marks a frame: none while game time stands.
  fire(fiercliack && !engine().time().stopped());
}

}  // namespace ovr
