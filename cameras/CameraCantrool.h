// Drives the scene's main camera around the player's aim rig. Follow mode:
// the camera is pulled to a fixed camera point and the rig takes this object's
// rotation. Orbit mode, while the touch field is pressed: a drag turns the
// camera and the rig about this object and raises or lowers the camera.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "player/FixedTouchField.h"

namespace ovr {

class CameraCantrool : public Component {
 public:
  static constexpr float kFollowRate = 15;  // per second of fixed step
  static constexpr float kMinPosY = 0, kMaxPosY = 5;
  static constexpr float kLookHeight = 2;

  // Orbit mode is on while the touch field is pressed (the field writes it).
  static inline bool CamreaTach = false;

  Ref<Object> PointCamera;       // follow mode: where the camera is pulled to
  Ref<Object> pointcamiraRotet;  // the rig part turned with the camera
  Ref<FixedTouchField> TouchField;
  float CameraAngleY = 0;         // degrees of orbit yaw
  float CameraAngleSpeed = 0.2f;  // degrees per pixel of horizontal drag
  float CameraPosY = 3;           // camera height above this object, 0..5
  float CameraPosSpeed = 0.02f;   // units per pixel of vertical drag
  float CameraPosZ = 0;           // offset along the orbit's forward axis

  void onFrame() override;

 private:
  void follow(Transform& camera);
  void orbit(Transform& camera);
};

}  // namespace ovr
