/*
 * Adds up the touch field's horizontal movement as a yaw and places the main camera from it every
 * frame.
 */
#include "player/ThridPersonInput.h"

#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {

void ThridPersonInput::onFirstFrame() { Control = getComponent<ThirdPersonUserControl>(); }

void ThridPersonInput::onFrame() {
  CameraAngle += TouchField->TouchDist.x * CameraAngleSpeed;
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  const Vec3 at = transform().position();
  // At angle 0 the camera sits 4 units along +z, at 90 along +x.
  cam->transform().setPosition(at + Quat::angleAxis(CameraAngle, Vec3::up()) * Vec3{0, 3, 4});
  cam->transform().lookAt(at + Vec3::up() * 2, Vec3::up());
}

}  // namespace ovr
