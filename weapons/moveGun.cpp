/*
 * Limits each frame's turn to kTurnRate times the frame time, 2 degrees at 0.02 s.
 */
#include "weapons/moveGun.h"

#include "platform/engine.h"

namespace ovr {

void moveGun::onFrame() {
  Transform& t = transform();
  t.rotateTowards(Quat::lookRotation(Enemy->transform().position() - t.position()),
                  kTurnRate * engine().time().deltaTime);
}

}  // namespace ovr
