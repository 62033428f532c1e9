// A camera that orbits its target in 90-degree steps, turned by the arrow
// keys or by a horizontal swipe longer than SwipResistins pixels.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr {

class CameraMator : public Component {
 public:
  Ref<Object> LookAt;
  Vec3 offset;  // from the target; set on the first frame
  Vec3 desardPositon;
  float SwipResistins = 200;  // pixels
  Vec2 TouchPlsitoin;         // pointer position when a button went down
  float smarthSpeed = 7.5f;   // per physics step; above 1 acts as 1
  float distance = 5;
  float yoffset = 5;

  void onFirstFrame() override;
  void onFrame() override;
  void onPhysicsStep() override;
  // Turns the offset a quarter round: +90 degrees of yaw when left, else -90.
  void SlideCamera(bool left);
};

}  // namespace ovr
