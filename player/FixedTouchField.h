// A touch area for turning cameras: how far the finger moved since the last
// frame while it is pressed. The pointer identifier indexes the current
// touches, as the field has always done; without such a touch it reads the mouse.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace ovr {

class FixedTouchField : public Component {
 public:
  Vec2 TouchDist;
  Vec2 PointerOld;
  bool Pressed = false;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onFrame() override;

 private:
  int PointerId = 0;
};

}  // namespace ovr
