// Orbits its camera round the object tagged "Player" while an on-screen drag
// control is held (moust / moustUp), pitch held between 0 and 80 degrees.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class cameratransform : public Component {
 public:
  static constexpr float Y_ANGLE_MIN = 0, Y_ANGLE_MAX = 80;
  static constexpr float kYawPerAxis = 4, kPitchPerAxis = 3, kHeight = 3;

  Ref<Object> Car;  // the player, found again every frame
  bool MoveCanera = false;
  float currentX = 0, currentY = 0;  // orbit yaw and pitch, degrees
  float distance = 0;

  void onFrame() override;
  void onAfterFrame() override;
  void moust() { MoveCanera = true; }
  void moustUp() { MoveCanera = false; }
};

}  // namespace ovr
