#include "weapons/Rooket.h"

#include "platform/engine.h"

namespace ovr {

void Rooket::onFrame() {
  // One rocket a frame: none while game time stands.
  if (engine().time().stopped()) return;
  engine().spawn(*Roket, poitFier[0]->transform().position(), poitFier[1]->transform().rotation());
}

}  // namespace ovr
