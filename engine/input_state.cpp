#include "engine/input_state.h"

#include <algorithm>

namespace ovr {

InputState::InputState() {
  using S = AxisDefinition::Source;
  defineAxis("Horizontal", {S::Keys, Key::D, Key::Right, Key::A, Key::Left, 1});
  defineAxis("Vertical", {S::Keys, Key::W, Key::Up, Key::S, Key::Down, 1});
  defineAxis("Mouse X", {S::MouseX, Key::None, Key::None, Key::None, Key::None, 0.1f});
  defineAxis("Mouse Y", {S::MouseY, Key::None, Key::None, Key::None, Key::None, 0.1f});
  defineAxis("RightHorizontal", {S::Keys, Key::L, Key::None, Key::J, Key::None, 1});
  defineAxis("RightVertical", {S::Keys, Key::I, Key::None, Key::K, Key::None, 1});
  defineAxis("Fire1", {S::Keys, Key::LeftControl, Key::Mouse0, Key::None, Key::None, 1});
  defineAxis("Fire2", {S::Keys, Key::LeftAlt, Key::Mouse1, Key::None, Key::None, 1});
  defineAxis("Fire3", {S::Keys, Key::LeftShift, Key::Mouse2, Key::None, Key::None, 1});
  // "Yaw" is left undefined on purpose: it reads 0 until an input settings file maps it.
}

void InputState::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  mouseDelta_ = {};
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
  mouseDelta_ += position - pointer_;
  pointer_ = position;
}

void InputState::touchDown(int id, Vec2 position) {
  touches_.push_back({id, position, {}, TouchPhase::Began});
}
void InputState::touchMove(int id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended) {
      t.deltaPosition += position - t.position;
      t.position = position;
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}
void InputState::touchUp(int id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id) {
      t.deltaPosition += position - t.position;
      t.position = position;
      t.phase = TouchPhase::Ended;
    }
}

float InputState::axis(std::string_view name) const {
  if (auto v = axisValues_.find(name); v != axisValues_.end()) return v->second;
  auto it = axes_.find(name);
  if (it == axes_.end()) return 0;
  const AxisDefinition& d = it->second;
  switch (d.source) {
    case AxisDefinition::Source::MouseX: return mouseDelta_.x * d.sensitivity;
    case AxisDefinition::Source::MouseY: return mouseDelta_.y * d.sensitivity;
    case AxisDefinition::Source::Keys: break;
  }
  float v = 0;
  if (key(d.positive) || key(d.altPositive)) v += 1;
  if (key(d.negative) || key(d.altNegative)) v -= 1;
  return v * d.sensitivity;
}

bool InputState::hasAxis(std::string_view name) const {
  return axes_.find(name) != axes_.end() || axisValues_.find(name) != axisValues_.end();
}

template <class Test>
bool InputState::anyAxisKey(std::string_view name, Test test) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return false;
  const AxisDefinition& d = it->second;
  return test(d.positive) || test(d.altPositive) || test(d.negative) || test(d.altNegative);
}

bool InputState::button(std::string_view name) const {
  if (auto v = axisValues_.find(name); v != axisValues_.end()) return v->second != 0;
  return anyAxisKey(name, [this](Key k) { return k != Key::None && key(k); });
}
bool InputState::buttonDown(std::string_view name) const {
  return anyAxisKey(name, [this](Key k) { return k != Key::None && keyDown(k); });
}
bool InputState::buttonUp(std::string_view name) const {
  return anyAxisKey(name, [this](Key k) { return k != Key::None && keyUp(k); });
}

}  // namespace ovr
