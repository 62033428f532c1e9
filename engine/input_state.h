// The engine's input: fed once per frame by the window or the runner's
// script, read by components through the Input interface.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input.h"

namespace ovr {

// A game controller's sticks and triggers; Y reads +1 pushed up.
enum class ControllerStick : uint8_t { None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// A game controller's buttons, in the order SDL numbers them.
enum class ControllerButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

struct AxisDefinition {
  enum class Source { Keys, MouseX, MouseY };
  Source source = Source::Keys;
  Key positive = Key::None, altPositive = Key::None;
  Key negative = Key::None, altNegative = Key::None;
  float sensitivity = 1;
  // A stick read beside the keys or the mouse: the larger reading wins.
  ControllerStick stick = ControllerStick::None;
  float stickSensitivity = 1;
  float deadZone = 0;  // stick deflections below this read 0
};

struct InputConfig;

// Heterogeneous look-up so a string_view name costs no allocation per frame.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

class InputState final : public Input {
 public:
  // The mapping compiled into the build (config/input.json as shipped).
  InputState();

  // Replaces every axis definition and the controller's button keys.
  void configure(const InputConfig& config);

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
  // The first finger down stands in for the mouse while it stays down: the pointer
  // follows it, Mouse0 reads held, and its movement feeds the mouse axes, so every
  // rig that drags, swipes or orbits with the mouse answers a finger the same way.
  // The user interface reads touches as themselves and the mouse alone from these;
  // so do the named axes and buttons, whose on-screen controls a finger presses instead.
  Vec2 mousePointer() const { return mousePointer_; }
  bool mouseKey(Key key) const { return held_[index(key)]; }
  bool mouseKeyDown(Key key) const { return down_[index(key)]; }
  bool mouseKeyUp(Key key) const { return up_[index(key)]; }
  void setScreenSize(Vec2 size) { screen_ = size; }
  void setSafeArea(SafeArea insets) { safeArea_ = insets; }
  // Pixels along the bottom edge that an advert banner covers: the controls keep above them.
  void setBannerHeight(float pixels) { banner_ = pixels > 0 ? pixels : 0; }
  void setDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 0; }
  void setFocused(bool focused) { focused_ = focused; }
  // A controller button as the controller reports it, beside the key the mapping presses.
  void setControllerButton(ControllerButton b, bool held);
  bool controllerButton(ControllerButton b) const { return pad_[static_cast<size_t>(b)]; }
  bool controllerButtonDown(ControllerButton b) const { return padDown_[static_cast<size_t>(b)]; }
  void setControllerInUse(bool on) { controllerInUse_ = on; }
  void defineAxis(std::string name, AxisDefinition def) { axes_[std::move(name)] = def; }
  void removeAxis(std::string_view name);
  // A stick's raw deflection, -1..1; the axes on it apply their dead zones.
  void setStick(ControllerStick stick, float value);
  float stick(ControllerStick stick) const { return sticks_[static_cast<size_t>(stick)]; }
  // The key a controller button presses; Key::None when it presses none.
  Key controllerButtonKey(ControllerButton b) const { return buttonKeys_[static_cast<size_t>(b)]; }
  // What the axis's stick alone gives it now, after its dead zone; 0 without a stick.
  float stickReading(std::string_view axis) const;
  // On-screen controls bound to named axes (a stick, a held button, a slider):
  // the UI system starts their frame after the pointer's events and adds what
  // each gives. A named axis reads the sum of its keys or stick and its
  // controls, held within -1..1 while a control gives it anything; a named
  // button is held while a control gives it anything, and goes down or up with it.
  void beginControlFrame();
  void addControlValue(std::string_view name, float value);
  // Calls f(name) for every axis that reads `stick`.
  template <class F>
  void forEachAxisOn(ControllerStick stick, F&& f) const {
    for (const auto& [name, def] : axes_)
      if (def.stick == stick) f(std::string_view(name));
  }

  bool key(Key key) const override { return held_[index(key)] || (key == Key::Mouse0 && finger_.held); }
  bool keyDown(Key key) const override { return down_[index(key)] || (key == Key::Mouse0 && finger_.down); }
  bool keyUp(Key key) const override { return up_[index(key)] || (key == Key::Mouse0 && finger_.up); }
  float axis(std::string_view name) const override;
  bool hasAxis(std::string_view name) const override;
  bool button(std::string_view name) const override;
  bool buttonDown(std::string_view name) const override;
  bool buttonUp(std::string_view name) const override;
  Vec2 pointer() const override { return pointer_; }
  int touchCount() const override { return static_cast<int>(touches_.size()); }
  Touch touch(int i) const override { return i >= 0 && i < touchCount() ? touches_[static_cast<size_t>(i)] : Touch{}; }
  Vec2 screenSize() const override { return screen_; }
  ScreenShape screenShape() const override {
    SafeArea a = safeArea_;
    a.bottom = std::max(a.bottom, banner_);
    return {screen_, a, dpi_};
  }
  bool focused() const override { return focused_; }
  bool controllerInUse() const override { return controllerInUse_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
  struct ControlFeed {
    std::string name;
    float value = 0, previous = 0;
  };
  float stickReading(const AxisDefinition& d) const;
  void fingerTo(Vec2 position);
  float definedAxis(std::string_view name) const;
  // The feed of that name; a silent one when no control has ever fed it.
  const ControlFeed& controlFeed(std::string_view name) const;
  template <class Test>
  bool anyAxisKey(std::string_view name, Test test) const;

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  NameMap<AxisDefinition> axes_;
  NameMap<float> axisValues_;
  std::array<float, static_cast<size_t>(ControllerStick::Count)> sticks_{};
  std::array<Key, static_cast<size_t>(ControllerButton::Count)> buttonKeys_{};
  Vec2 pointer_, mouseDelta_, screen_{1280, 720};
  std::vector<Touch> touches_;
  Vec2 mousePointer_;
  // The finger standing in for the mouse's left button.
  struct StandInFinger {
    int id = -1;  // -1 while no finger stands in
    bool held = false, down = false, up = false;
  } finger_;
  SafeArea safeArea_;
  float dpi_ = 0;
  float banner_ = 0;
  bool focused_ = true;
  bool controllerInUse_ = false;
  std::array<bool, static_cast<size_t>(ControllerButton::Count)> pad_{}, padDown_{};
  // Few names (a screen's sticks and buttons) and kept once made: a scan beats a map here.
  std::vector<ControlFeed> controlFeeds_;
};

}  // namespace ovr
