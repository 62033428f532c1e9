/*
 * Gathers the orbit angles in onFrame and places the camera in onAfterFrame, from the player's
 * position at that point.
 */
#include "cameras/cameratransform.h"

#include <algorithm>

#include "platform/engine.h"

namespace ovr {

void cameratransform::onFrame() {
  if (MoveCanera) {
    const Input& in = engine().input();
    currentX += in.axis("Mouse X") * kYawPerAxis;
    currentY += in.axis("Mouse Y") * kPitchPerAxis;
  }
  currentY = std::clamp(currentY, Y_ANGLE_MIN, Y_ANGLE_MAX);
}

void cameratransform::onAfterFrame() {
  Car = engine().findWithTag("Player");
  const Vec3 target = Car->transform().position();
  // With both angles 0 and distance 10 the camera sits at target + {0, 3, -10}; pitch tilts the
  // height offset as well.
  transform().setPosition(target + Quat::euler(currentY, currentX, 0) * Vec3{0, kHeight, -distance});
  transform().lookAt(target);
}

}  // namespace ovr
