// Spins its object about its own forward axis.
#pragma once

#include "platform/component.h"

namespace ovr {

class RotetWopan : public Component {
 public:
  float Rotet = 0;  // degrees per second

  void onFrame() override;
};

}  // namespace ovr
