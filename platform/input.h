// Keyboard keys, named axes and buttons, the pointer and touches, as read by the game.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"

namespace ovr {

enum class Key : uint16_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
  LeftAlt, RightAlt, Up, Down, Left, Right,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,
  Count
};

// "Q", "Space", "LeftShift", "Alpha1", "Mouse0", "None"...
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;       // pixels, origin bottom-left
  Vec2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// Insets of the screen that controls keep clear of (a notch, rounded corners,
// a gesture bar), in pixels from each edge.
struct SafeArea {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// What the user interface lays out against: the screen in pixels, its safe
// area and its density. A density of 0 is unknown: controls then scale with
// the screen alone.
struct ScreenShape {
  Vec2 size{1280, 720};
  SafeArea safeArea;
  float dpi = 0;
};

class Input {
 public:
  virtual ~Input() = default;

  virtual bool key(Key key) const = 0;
  virtual bool keyDown(Key key) const = 0;  // went down this frame
  virtual bool keyUp(Key key) const = 0;    // went up this frame

  // A named axis ("Horizontal", "Mouse X"...); an axis that is not defined reads 0.
  virtual float axis(std::string_view name) const = 0;
  virtual bool hasAxis(std::string_view name) const = 0;
  // A named button ("Fire1"...): held, went down, went up this frame.
  virtual bool button(std::string_view name) const = 0;
  virtual bool buttonDown(std::string_view name) const = 0;
  virtual bool buttonUp(std::string_view name) const = 0;

  virtual Vec2 pointer() const = 0;  // pixels, origin bottom-left
  virtual int touchCount() const = 0;
  virtual Touch touch(int index) const = 0;
  virtual Vec2 screenSize() const = 0;
  virtual ScreenShape screenShape() const = 0;
  // False while the game's window is in the background or minimised.
  virtual bool focused() const = 0;
  // True from the last use of a game controller until the screen is touched or clicked
  // again: the on-screen controls step aside for the controller's own.
  virtual bool controllerInUse() const = 0;
};

}  // namespace ovr
