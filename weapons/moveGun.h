// Turns its object to face a target at no more than 100 degrees a second.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class moveGun : public Component {
 public:
  static constexpr float kTurnRate = 100;  // degrees per second

  Ref<Object> Enemy;

  void onFrame() override;
};

}  // namespace ovr
