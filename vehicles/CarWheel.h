// Keeps a wheel model on its physics wheel, every frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/wheels.h"

namespace ovr {

class CarWheel : public Component {
 public:
  Ref<WheelCollider> targetWheel;

  void onFrame() override;
};

}  // namespace ovr
