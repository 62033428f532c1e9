/*
 * Picks one of two ways each frame to place the main camera, by a static flag that all instances
 * share. Both ways write the camera's position and rotation and turn the rig part. Orbit yaw and
 * height stay in fields, so a new press resumes from the last orbit, wherever follow has pulled
 * the camera since.
 */
#include "cameras/CameraCantrool.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {

void CameraCantrool::onFrame() {
  Camera* main = Camera::main(engine());
  if (!main) return;
  if (CamreaTach) orbit(main->transform());
  else follow(main->transform());
}

void CameraCantrool::follow(Transform& camera) {
  // Once a frame, but at the fixed step's rate: the pull does not follow the frame rate.
  const float t = kFollowRate * engine().time().fixedDeltaTime;
  const Transform& point = PointCamera->transform();
  camera.setPosition(lerp(camera.position(), point.position(), t));
  camera.setRotation(slerp(camera.rotation(), point.rotation(), t));
  pointcamiraRotet->transform().setRotation(transform().rotation());
}

void CameraCantrool::orbit(Transform& camera) {
  // Runs before the drag is added, so the rig trails the camera by one frame's drag: 10 pixels
  // make 2 degrees.
  pointcamiraRotet->transform().setRotation(Quat::angleAxis(CameraAngleY + 180, Vec3::up()));
  const Vec2 drag = TouchField->TouchDist;
  CameraAngleY += drag.x * CameraAngleSpeed;
  CameraPosY = std::clamp(CameraPosY - drag.y * CameraPosSpeed, kMinPosY, kMaxPosY);
  const Vec3 centre = transform().position();
  // Yaw swings just the Z offset, never the height: at 180 degrees, {0, 3, 4} becomes {0, 3, -4}.
  const Vec3 at = centre + Quat::angleAxis(CameraAngleY, Vec3::up()) * Vec3{0, CameraPosY, CameraPosZ};
  camera.setPosition(at);
  camera.setRotation(Quat::lookRotation(centre + Vec3{0, kLookHeight, 0} - at, Vec3::up()));
}

}  // namespace ovr
