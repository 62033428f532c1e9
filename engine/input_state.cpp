#include "engine/input_state.h"

#include <algorithm>
#include <cmath>

#include "engine/input_config.h"

namespace ovr {

InputState::InputState() { configure(shippedInputConfig()); }

void InputState::configure(const InputConfig& config) {
  // Only the mapping is replaced: forced values, held keys and control feeds stay as they are.
  axes_.clear();
  for (const auto& [name, def] : config.axes) axes_[name] = def;
  buttonKeys_ = config.controllerButtons;
}

void InputState::setControllerButton(ControllerButton b, bool held) {
  const size_t i = static_cast<size_t>(b);
  if (i >= pad_.size()) return;
  // Only the change from released to held counts, so repeated reports of a held button give one
  // press. The flag lasts until beginFrame, even if the button is let go before then.
  if (held && !pad_[i]) padDown_[i] = true;
  pad_[i] = held;
  controllerInUse_ = true;
}

void InputState::setStick(ControllerStick stick, float value) {
  sticks_[static_cast<size_t>(stick)] = value;
  // A stick resting near its centre is not the player reaching for the controller.
  if (std::fabs(value) > 0.5f) controllerInUse_ = true;
}

void InputState::beginFrame() {
  padDown_.fill(false);
  down_.fill(false);
  up_.fill(false);
  mouseDelta_ = {};
  finger_.down = finger_.up = false;
  // Ended touches leave; the rest stand still until moved.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void InputState::setKey(Key key, bool held) {
  size_t i = index(key);
  // index() sends out-of-range keys to slot 0, so that slot must never become held. A repeated
  // state raises no flag; a press and release within one frame leave both down_ and up_ set.
  if (i == 0 || held_[i] == held) return;
  held_[i] = held;
  (held ? down_ : up_)[i] = true;
}

void InputState::setAxisValue(std::string_view name, float value) {
  auto it = axisValues_.find(name);
  if (it == axisValues_.end())
    axisValues_.emplace(std::string(name), value);
  else
    it->second = value;
}
void InputState::clearAxisValue(std::string_view name) {
  if (auto it = axisValues_.find(name); it != axisValues_.end()) axisValues_.erase(it);
}
void InputState::removeAxis(std::string_view name) {
  if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

void InputState::setPointer(Vec2 position) {
  // From where the mouse was, not the finger: a finger's drag is no jump of the mouse.
  mouseDelta_ += position - mousePointer_;
  pointer_ = position;
  mousePointer_ = position;
}

void InputState::touchDown(int id, Vec2 position) {
  controllerInUse_ = false;
  touches_.push_back({id, position, {}, TouchPhase::Began});
  if (finger_.id >= 0) return;
  finger_.id = id;
  finger_.held = finger_.down = true;
  // The pointer jumps to the finger: a jump is not a drag.
  pointer_ = position;
}
void InputState::touchMove(int id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended) {
      t.deltaPosition += position - t.position;
      t.position = position;
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
  if (id == finger_.id) fingerTo(position);
}
void InputState::touchUp(int id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id) {
      t.deltaPosition += position - t.position;
      t.position = position;
      t.phase = TouchPhase::Ended;
    }
  if (id != finger_.id) return;
  fingerTo(position);
  finger_.id = -1;
  finger_.held = false;
  finger_.up = true;
}

void InputState::fingerTo(Vec2 position) {
  mouseDelta_ += position - pointer_;
  pointer_ = position;
}

void InputState::beginControlFrame() {
  for (ControlFeed& f : controlFeeds_) {
    // Feeds are kept, so a control that stops giving a value reads 0 with a non-zero previous:
    // that is the button's release.
    f.previous = f.value;
    f.value = 0;
  }
}

void InputState::addControlValue(std::string_view name, float value) {
  if (name.empty()) return;
  for (ControlFeed& f : controlFeeds_)
    if (f.name == name) {
      f.value += value;
      return;
    }
  // previous starts at 0, so a first non-zero value counts as a press. Growing the vector can move
  // the feeds: hold no reference from controlFeed across this call.
  controlFeeds_.push_back({std::string(name), value, 0});
}

const InputState::ControlFeed& InputState::controlFeed(std::string_view name) const {
  static const ControlFeed silent;
  for (const ControlFeed& f : controlFeeds_)
    if (f.name == name) return f;
  return silent;
}

float InputState::axis(std::string_view name) const {
  if (auto v = axisValues_.find(name); v != axisValues_.end()) return v->second;
  const float defined = definedAxis(name);
  const float control = controlFeed(name).value;
  // Clamped only when a control takes part: 0.8 + 0.5 reads 1, while a mouse axis alone may pass
  // 1.
  return control != 0 ? std::clamp(defined + control, -1.0f, 1.0f) : defined;
}

float InputState::definedAxis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return 0;
  const AxisDefinition& d = it->second;
  float v = 0;
  switch (d.source) {
    case AxisDefinition::Source::MouseX: v = mouseDelta_.x * d.sensitivity; break;
    case AxisDefinition::Source::MouseY: v = mouseDelta_.y * d.sensitivity; break;
    case AxisDefinition::Source::Keys:
      // The keys themselves, not a finger's stand-in Mouse0: a thumb on the stick is no "Fire1".
      if (mouseKey(d.positive) || mouseKey(d.altPositive)) v += 1;
      if (mouseKey(d.negative) || mouseKey(d.altNegative)) v -= 1;
      v *= d.sensitivity;
      break;
  }
  float s = stickReading(d);
  return std::fabs(s) > std::fabs(v) ? s : v;
}

float InputState::stickReading(const AxisDefinition& d) const {
  if (d.stick == ControllerStick::None) return 0;
  float raw = sticks_[static_cast<size_t>(d.stick)];
  // The dead zone cuts without rescaling: with 0.2, a deflection of 0.19 reads 0 and 0.25 reads
  // 0.25 times the sensitivity.
  return std::fabs(raw) < d.deadZone ? 0.0f : raw * d.stickSensitivity;
}

float InputState::stickReading(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : stickReading(it->second);
}

bool InputState::hasAxis(std::string_view name) const {
  return axes_.find(name) != axes_.end() || axisValues_.find(name) != axisValues_.end();
}

template <class Test>
bool InputState::anyAxisKey(std::string_view name, Test test) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return false;
  const AxisDefinition& d = it->second;
  // A button has no direction, so the negative keys press it too.
  return test(d.positive) || test(d.altPositive) || test(d.negative) || test(d.altNegative);
}

bool InputState::button(std::string_view name) const {
  if (auto v = axisValues_.find(name); v != axisValues_.end()) return v->second != 0;
  return controlFeed(name).value != 0 || anyAxisKey(name, [this](Key k) { return k != Key::None && mouseKey(k); });
}
bool InputState::buttonDown(std::string_view name) const {
  const ControlFeed& f = controlFeed(name);
  if (f.value != 0 && f.previous == 0) return true;
  return anyAxisKey(name, [this](Key k) { return k != Key::None && mouseKeyDown(k); });
}
bool InputState::buttonUp(std::string_view name) const {
  const ControlFeed& f = controlFeed(name);
  if (f.value == 0 && f.previous != 0) return true;
  return anyAxisKey(name, [this](Key k) { return k != Key::None && mouseKeyUp(k); });
}

}  // namespace ovr
