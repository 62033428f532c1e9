// A hold button: pressed from the moment a pointer goes down on it until that pointer goes up.
#pragma once

#include "platform/component.h"

namespace ovr {

class FixedButton : public Component {
 public:
  bool Pressed = false;

  void onPointerDown(const PointerEvent&) override { Pressed = true; }
  void onPointerUp(const PointerEvent&) override { Pressed = false; }
};

}  // namespace ovr
