// Shows the player's health on a slider of the car screen.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class poweCar : public Component {
 public:
  Ref<Slider> slider;

  void onFrame() override;
};

}  // namespace ovr
