// The UI components' own behaviour: layout arithmetic and value changes.
#include <algorithm>
#include <cmath>

#include "platform/joystick.h"
#include "platform/ui.h"

namespace ovr {
namespace {

void runAll(const List<Binding>& bindings) {
  for (const Binding& b : bindings) b.invoke();
}

}  // namespace

float Canvas::scale(const ScreenShape& shape) const {
  const Vec2 screen = shape.size;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float byWidth = std::log2(screen.x / referenceResolution_.x);
  float byHeight = std::log2(screen.y / referenceResolution_.y);
  float s = std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight());
  if (shape.dpi <= 0 || referenceDpi() <= 0) return s;
  // A reference pixel is 1/referenceDpi of an inch at scale 1 on a screen of that density.
  const float physical = shape.dpi / referenceDpi();
  // The range may be given in either order, but clamp needs the lower bound first. At 320 dpi
  // against a reference of 160, a range of 0.8 to 1.5 holds the scale between 1.6 and 3.
  const float lo = std::min(physicalRange_.x, physicalRange_.y), hi = std::max(physicalRange_.x, physicalRange_.y);
  return std::clamp(s, physical * lo, physical * hi);
}

ScreenRect Canvas::rootRect(const ScreenShape& shape) const {
  ScreenRect r{{0, 0}, shape.size};
  if (!respectSafeArea_) return r;
  const SafeArea& a = shape.safeArea;
  // A negative inset counts as none, so the canvas can't grow past the screen.
  r.min += Vec2{std::max(0.0f, a.left), std::max(0.0f, a.bottom)};
  r.max -= Vec2{std::max(0.0f, a.right), std::max(0.0f, a.top)};
  // Insets wider than the screen leave an empty rectangle at the middle rather than a negative one.
  if (r.max.x < r.min.x) r.min.x = r.max.x = (r.min.x + r.max.x) * 0.5f;
  if (r.max.y < r.min.y) r.min.y = r.max.y = (r.min.y + r.max.y) * 0.5f;
  return r;
}

ScreenRect RectPlacement::resolve(const ScreenRect& parent, float scale, bool mirrorX) const {
  Vec2 anchorMin = anchorMin_, anchorMax = anchorMax_, position = position_, pivot = pivot_;
  // Mirroring swaps the two anchors as well as flipping them, which keeps min below max: 0.1 to
  // 0.3 becomes 0.7 to 0.9.
  if (mirrorX) {
    anchorMin.x = 1 - anchorMax_.x;
    anchorMax.x = 1 - anchorMin_.x;
    position.x = -position_.x;
    pivot.x = 1 - pivot_.x;
  }
  Vec2 span = parent.size();
  Vec2 a0{parent.min.x + anchorMin.x * span.x, parent.min.y + anchorMin.y * span.y};
  Vec2 a1{parent.min.x + anchorMax.x * span.x, parent.min.y + anchorMax.y * span.y};
  // The size adds to the span between the anchors, so with equal anchors it is the whole size, and
  // with spread ones a negative size is a margin.
  Vec2 size = (a1 - a0) + size_ * scale;
  Vec2 pivotAt = a0 + Vec2{(a1.x - a0.x) * pivot.x, (a1.y - a0.y) * pivot.y} + position * scale;
  Vec2 min = pivotAt - Vec2{size.x * pivot.x, size.y * pivot.y};
  return {min, min + size};
}

int GridLayout::columns(float width, float scale, int cells, bool onShort) const {
  const Vec2 size = cellOf(onShort), spacing = gapOf(onShort);
  const float step = (size.x + spacing.x) * scale;
  int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x * scale) / step + 1e-4f)) : 1;
  if (maxColumns_ > 0) fit = std::min(fit, maxColumns_);
  return std::clamp(fit, 1, std::max(1, cells));
}

ScreenRect GridLayout::cell(const ScreenRect& rect, float scale, int index, int cells, bool onShort) const {
  const int cols = columns(rect.size().x, scale, cells, onShort);
  const int rows = (cells + cols - 1) / cols;
  const Vec2 cellPx = cellOf(onShort) * scale, gap = gapOf(onShort) * scale;
  const Vec2 block{cols * cellPx.x + (cols - 1) * gap.x, rows * cellPx.y + (rows - 1) * gap.y};
  const Vec2 topLeft{rect.center().x - block.x * 0.5f, rect.center().y + block.y * 0.5f};
  const int col = index % cols, row = index / cols;
  // The last row, when short, is centred under the full ones.
  const int inRow = std::min(cols, cells - row * cols);
  const float rowShift = (cols - inRow) * (cellPx.x + gap.x) * 0.5f;
  Vec2 min{topLeft.x + rowShift + col * (cellPx.x + gap.x), topLeft.y - (row + 1) * cellPx.y - row * gap.y};
  return {min, min + cellPx};
}

float Slider::value() const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  return std::clamp(value_, lo, hi);
}

void Slider::setValue(float v) {
  float before = value();
  value_ = v;
  // value() clamps what was just stored. Comparing clamped values means that pushing further past
  // an end runs no bindings.
  value_ = value();
  if (value_ != before) runAll(onValueChanged_);
}

// The stored value isn't clamped here and no binding runs. A value of 8 reads as 5 under a range
// of 0 to 5, and as 8 again once the range is back to 0 to 10.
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
  // A longer push keeps its direction at length 1: (3, 4) becomes (0.6, 0.8).
  deflection_ = length > 1 ? d / length : d;
  if (UiRect* knob = knob_.get()) knob->setPosition(deflection_ * radius_);
}

}  // namespace ovr
