// A developer's input for the window (--input-script FILE): a runner-style script whose
// input lines become SDL events pushed into SDL's own queue at their frames, so they go
// through the window's real event mapping and its recorder, as a person's input would.
//
//   wait N                    N frames pass
//   pointer X Y               the mouse moves there (pixels, origin bottom-left)
//   key down|up|tap KEY       a key, or Mouse0..Mouse2 at the mouse (tap: up a frame later)
//   touch down|move|up ID X Y a finger
//   focus lost|gained         the window goes to the background or comes back
//   resize W H                the window is resized to W by H pixels, through SDL, as a
//                             player dragging its corner or turning a phone would
//
// Events of a line take effect in the frame that follows the waits before it, exactly as
// the same line would in the headless runner.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace ovr {

// How screen pixels (origin bottom-left) become window points (origin top-left).
struct WindowGeometry {
  Vec2 drawable{1280, 720};
  Vec2 pixelsPerPoint{1, 1};
  Uint32 windowId = 0;
};

class SdlInputScript {
 public:
  // Reads and checks the whole script; throws ScriptError ("FILE:LINE: what is wrong").
  // `scancodeOf` maps a keyboard key to the scancode the window maps back to it.
  SdlInputScript(const std::string& path, SDL_Scancode (*scancodeOf)(Key));

  // Pushes every event due by `frame` (the number of frames run so far).
  void pushDue(long long frame, const WindowGeometry& window);
  bool finished() const { return next_ >= events_.size(); }

 private:
  enum class Kind { Pointer, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, FocusLost, FocusGained, Resize };
  struct Timed {
    long long frame;
    Kind kind;
    Key key;
    int touchId;
    Vec2 position;
  };

  void push(const Timed& e, const WindowGeometry& window);

  SDL_Scancode (*scancodeOf_)(Key);
  std::vector<Timed> events_;
  size_t next_ = 0;
  Vec2 mouse_;       // window points
  Uint32 buttons_ = 0;
  std::vector<Vec2> fingers_;  // by touch id, normalised
};

}  // namespace ovr
