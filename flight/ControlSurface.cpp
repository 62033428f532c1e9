/*
 * Moves the angle towards deflection * max by at most moveSpeed times the step: 1.8 degrees in a
 * 0.02 s step at 90 degrees per second.
 */
#include "flight/ControlSurface.h"

#include "platform/engine.h"

namespace ovr::flight {

void ControlSurface::onFirstFrame() { startLocalRotation_ = transform().localRotation(); }

void ControlSurface::onPhysicsStep() {
  angle = moveTowards(angle, deflection * max, moveSpeed * engine().time().fixedDeltaTime);
  // Built from the starting rotation each time, so rounding errors do not add up.
  transform().setLocalRotation(startLocalRotation_ * Quat::angleAxis(angle, Vec3::right()));
}

}  // namespace ovr::flight
