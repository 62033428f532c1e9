/*
 * Spawning has no rate limit, so the number of rockets follows the frame rate.
 */
#include "weapons/Rooket.h"

#include "platform/engine.h"

namespace ovr {

void Rooket::onFrame() {
  engine().spawn(*Roket, poitFier[0]->transform().position(), poitFier[1]->transform().rotation());
}

}  // namespace ovr
