// The engine's input: fed once per frame by the window or the runner's
// script, read by components through the Input interface.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input.h"

namespace ovr {

struct AxisDefinition {
  enum class Source { Keys, MouseX, MouseY };
  Source source = Source::Keys;
  Key positive = Key::None, altPositive = Key::None;
  Key negative = Key::None, altNegative = Key::None;
  float sensitivity = 1;
};

// Heterogeneous look-up so a string_view name costs no allocation per frame.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

class InputState final : public Input {
 public:
  InputState();

  // Frame feeding, in this order: beginFrame, then events.
  void beginFrame();
  void setKey(Key key, bool held);
  void setAxisValue(std::string_view name, float value);  // overrides the definition until cleared
  void clearAxisValue(std::string_view name);
  void setPointer(Vec2 position);
  void moveMouse(Vec2 delta) { mouseDelta_ += delta; }
  void touchDown(int id, Vec2 position);
  void touchMove(int id, Vec2 position);
  void touchUp(int id, Vec2 position);
  void setScreenSize(Vec2 size) { screen_ = size; }
  void defineAxis(std::string name, AxisDefinition def) { axes_[std::move(name)] = def; }
  void removeAxis(std::string_view name);

  bool key(Key key) const override { return held_[index(key)]; }
  bool keyDown(Key key) const override { return down_[index(key)]; }
  bool keyUp(Key key) const override { return up_[index(key)]; }
  float axis(std::string_view name) const override;
  bool hasAxis(std::string_view name) const override;
  bool button(std::string_view name) const override;
  bool buttonDown(std::string_view name) const override;
  bool buttonUp(std::string_view name) const override;
  Vec2 pointer() const override { return pointer_; }
  int touchCount() const override { return static_cast<int>(touches_.size()); }
  Touch touch(int i) const override { return i >= 0 && i < touchCount() ? touches_[static_cast<size_t>(i)] : Touch{}; }
  Vec2 screenSize() const override { return screen_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
  template <class Test>
  bool anyAxisKey(std::string_view name, Test test) const;

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  NameMap<AxisDefinition> axes_;
  NameMap<float> axisValues_;
  Vec2 pointer_, mouseDelta_, screen_{1280, 720};
  std::vector<Touch> touches_;
};

}  // namespace ovr
