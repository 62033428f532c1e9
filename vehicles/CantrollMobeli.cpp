/*
 * Overwrites both static axes each frame, so among several relays the last one run wins.
 */
#include "vehicles/CantrollMobeli.h"

namespace ovr {

void CantrollMobeli::onFrame() {
  Up = fixedJoystick->Vertical();
  Lift = fixedJoystick->Horizontal();
}

}  // namespace ovr
