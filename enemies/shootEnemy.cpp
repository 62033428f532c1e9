/*
 * Reads the test key before firing, so a press acts in the same frame.
 */
#include "enemies/shootEnemy.h"

namespace ovr {

void shootEnemy::onFrame() {
  readKey(fiercliack);
  fire(fiercliack);
}

}  // namespace ovr
