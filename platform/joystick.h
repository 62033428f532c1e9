// An on-screen stick: a pointer or touch that goes down on it drags the knob,
// and the deflection follows it within the unit disc; letting go returns it to
// the centre. A stick that names input axes (`horizontalAxis`, `verticalAxis`)
// adds its deflection to them, so game code reading "Horizontal" sees the
// stick beside the keys and a controller.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class Joystick : public Component {
 public:
  // x right, y up; length at most 1.
  Vec2 deflection() const { return deflection_; }
  float Horizontal() const { return deflection_.x; }
  float Vertical() const { return deflection_.y; }
  // How far the knob travels from the centre for a full deflection, in reference pixels.
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  // Clamps to the unit disc and moves the knob (when set) to match.
  void setDeflection(Vec2 d);
  bool held() const { return held_; }
  const std::string& horizontalAxis() const { return horizontalAxis_; }
  const std::string& verticalAxis() const { return verticalAxis_; }
  void setHeld(bool held) { held_ = held; }

 private:
  friend void registerUi(Registry&);
  float radius_ = 60;
  Ref<UiRect> knob_;
  Vec2 deflection_;
  bool held_ = false;
  std::string horizontalAxis_, verticalAxis_;
};

}  // namespace ovr
