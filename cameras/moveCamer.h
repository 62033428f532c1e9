// Orbits its camera round a target while the primary pointer button is held.
// The yaw is one value for every such camera and outlives the scene.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class moveCamer : public Component {
 public:
  static constexpr float Y_ANGLE_MIN = 0, Y_ANGLE_MAX = 50;

  // Orbit yaw in degrees, shared by all orbit cameras and kept across scenes.
  static inline float currentX = 0;

  Ref<Object> lookAt;
  Ref<Object> camTransform;  // this object, taken on the first frame
  float distance = 20;
  float currentY = 20;  // orbit pitch, degrees
  float cameraspeed = 120, sensitivityX = 4, sensitivityY = 1;

  void onFirstFrame() override;
  void onFrame() override;
  void onAfterFrame() override;
};

}  // namespace ovr
