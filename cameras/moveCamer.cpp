/*
 * Turns pointer movement into orbit angles in onFrame, then places the camera from them in
 * onAfterFrame.
 */
#include "cameras/moveCamer.h"

#include <algorithm>

#include "platform/engine.h"

namespace ovr {

void moveCamer::onFirstFrame() { camTransform = &object(); }

void moveCamer::onFrame() {
  const Input& in = engine().input();
  if (in.key(Key::Mouse0)) {
    // The yaw is static, so two such cameras running together each add the axis and it turns twice
    // as fast.
    currentX += in.axis("Mouse X");
    currentY += in.axis("Mouse Y");
  }
  currentY = std::clamp(currentY, Y_ANGLE_MIN, Y_ANGLE_MAX);
}

void moveCamer::onAfterFrame() {
  const Vec3 target = lookAt->transform().position();
  Transform& own = camTransform->transform();
  own.setPosition(target + Quat::euler(currentY, currentX, 0) * Vec3{0, 0, -distance});
  own.lookAt(target);
}

}  // namespace ovr
