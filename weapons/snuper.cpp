#include "weapons/snuper.h"

#include <algorithm>

#include "platform/engine.h"

namespace ovr {

void snuper::onFrame() {
  Camera& cam = *CameraSnper;
  cam.fieldOfView = ZoomSnuper->value();
  // The yaw before this frame's touch: the gun lags the view by one frame.
  pointcamiraRotet->transform().setRotation(Quat::angleAxis(CameraAngleY + 180, Vec3::up()));
  const Vec2 touch = TouchField->TouchDist;
  CameraAngleY += touch.x * CameraAngleSpeed;
  CameraPosY = std::clamp(CameraPosY - touch.y * CameraPosSpeed, 0.0f, 5.0f);
  const Vec3 at = transform().position();
  cam.transform().setPosition(at + Quat::angleAxis(CameraAngleY, Vec3::up()) * Vec3{0, CameraPosY, CameraPosZ});
  // Toward the point 2 units above the object, as seen from the main camera.
  const Camera* main = Camera::main(engine());
  const Vec3 eye = main ? main->transform().position() : cam.transform().position();
  cam.transform().setRotation(Quat::lookRotation(at + Vec3::up() * 2 - eye, Vec3::up()));
}

}  // namespace ovr
