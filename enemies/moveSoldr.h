// A manual mover: "Vertical" walks it along its own forward axis, "Horizontal" turns it about the vertical.
#pragma once

#include "platform/component.h"

namespace ovr {

class moveSoldr : public Component {
 public:
  float speed = 10;   // units a second
  float Rotet = 100;  // degrees a second

  void onFrame() override;
};

}  // namespace ovr
