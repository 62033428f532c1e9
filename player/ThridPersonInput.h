// The camera beside the platform's third-person character controller: the
// touch field turns the main camera about the character, which the controller
// itself moves from the input axes.
#pragma once

#include "platform/character.h"
#include "platform/component.h"
#include "platform/joystick.h"
#include "platform/ref.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"

namespace ovr {

class ThridPersonInput : public Component {
 public:
  Ref<Joystick> LeftJoystick;  // not read
  Ref<FixedButton> Button;     // not read
  Ref<FixedTouchField> TouchField;
  Ref<ThirdPersonUserControl> Control;
  float CameraAngle = 0;
  float CameraAngleSpeed = 0.2f;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
