// The UI components' own behaviour: layout arithmetic and value changes.
#include <cmath>

#include "platform/joystick.h"
#include "platform/ui.h"

namespace ovr {
namespace {

void runAll(const List<Binding>& bindings) {
  for (const Binding& b : bindings) b.invoke();
}

}  // namespace

float Canvas::scale(Vec2 screen) const {
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float byWidth = std::log2(screen.x / referenceResolution_.x);
  float byHeight = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight());
}

ScreenRect UiRect::resolve(const ScreenRect& parent, float scale) const {
  Vec2 span = parent.size();
  Vec2 a0{parent.min.x + anchorMin_.x * span.x, parent.min.y + anchorMin_.y * span.y};
  Vec2 a1{parent.min.x + anchorMax_.x * span.x, parent.min.y + anchorMax_.y * span.y};
  Vec2 size = (a1 - a0) + size_ * scale;
  Vec2 pivotAt = a0 + Vec2{(a1.x - a0.x) * pivot_.x, (a1.y - a0.y) * pivot_.y} + position_ * scale;
  Vec2 min = pivotAt - Vec2{size.x * pivot_.x, size.y * pivot_.y};
  return {min, min + size};
}

float Slider::value() const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  return std::clamp(value_, lo, hi);
}

void Slider::setValue(float v) {
  float before = value();
  value_ = v;
  value_ = value();
  if (value_ != before) runAll(onValueChanged_);
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  runAll(onValueChanged_);
}

void Joystick::setDeflection(Vec2 d) {
  float length = d.length();
  deflection_ = length > 1 ? d / length : d;
  if (UiRect* knob = knob_.get()) knob->setPosition(deflection_ * radius_);
}

}  // namespace ovr
