// Relays an on-screen joystick into two globals every frame; the player's
// arcade vehicle adds them to its throttle (Up) and steering (Lift).
#pragma once

#include "platform/component.h"
#include "platform/joystick.h"
#include "platform/ref.h"

namespace ovr {

class CantrollMobeli : public Component {
 public:
  static inline float Up = 0;
  static inline float Lift = 0;

  Ref<Joystick> fixedJoystick;

  void onFrame() override;
};

}  // namespace ovr
