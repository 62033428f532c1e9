/*
 * Writes a static flag each frame, so with several instances the last one to run decides.
 */
#include "vehicles/MoveCarAI.h"

#include "enemies/shootEnemy.h"

namespace ovr {

void MoveCarAI::onFrame() {
  Renge = DistnionPoint->transform().position().x - transform().position().x;
  shootEnemy::fiercliack = Renge <= kFireWithin;
}

}  // namespace ovr
