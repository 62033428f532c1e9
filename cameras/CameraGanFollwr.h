// Turns its camera towards a gun's rotation at up to 1000 degrees a second.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class CameraGanFollwr : public Component {
 public:
  static constexpr float kTurnRate = 1000;  // degrees per second

  Ref<Object> Gun;

  void onFrame() override;
};

}  // namespace ovr
