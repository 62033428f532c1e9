#include "app/sdl_input_script.h"

#include <algorithm>
#include <fstream>

#include "engine/script_runner.h"

namespace ovr {
namespace {

// Being noreturn, it lets coordinate and count end in a call to it without returning a value.
[[noreturn]] void bad(const std::string& where, const std::string& what) { throw ScriptError(where + ": " + what); }

float coordinate(const std::string& where, const std::string& text) {
  try {
    size_t used = 0;
    float v = std::stof(text, &used);
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  bad(where, "'" + text + "' is not a number");
}

// The used check refuses trailing text: "12.5" stops after 12. Refusing negatives keeps a wait
// from moving the script's frame backwards.
long long count(const std::string& where, const std::string& text) {
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used == text.size() && v >= 0) return v;
  } catch (const std::exception&) {
  }
  bad(where, "'" + text + "' is not a whole number of frames");
}

// Any key but Mouse0 and Mouse1 becomes the middle button, so callers check isMouse first.
Uint8 mouseButtonOf(Key k) {
  return k == Key::Mouse0 ? SDL_BUTTON_LEFT : k == Key::Mouse1 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
}

bool isMouse(Key k) { return k == Key::Mouse0 || k == Key::Mouse1 || k == Key::Mouse2; }

// Flips y from bottom-up to top-down and scales to points. With a 720 pixel high drawable and 2
// pixels per point, (300, 700) becomes (150, 10). WindowInput::pointerAt does the reverse when the
// event comes back.
Vec2 windowPoint(Vec2 pixels, const WindowGeometry& w) {
  return {pixels.x / w.pixelsPerPoint.x, (w.drawable.y - pixels.y) / w.pixelsPerPoint.y};
}

}  // namespace

SdlInputScript::SdlInputScript(const std::string& path, SDL_Scancode (*scancodeOf)(Key)) : scancodeOf_(scancodeOf) {
  std::ifstream in(path);
  if (!in) throw ScriptError("--input-script: cannot open " + path);
  long long frame = 0;
  for (const ScriptLine& line : parseScript(in, path)) {
    const std::string where = path + ":" + std::to_string(line.number);
    const auto& w = line.words;
    const std::string& verb = w[0];
    auto needs = [&](size_t n) {
      if (w.size() != n) bad(where, "'" + verb + "' takes " + std::to_string(n - 1) + " arguments");
    };
    if (verb == "wait") {
      needs(2);
      frame += count(where, w[1]);
    } else if (verb == "pointer") {
      needs(3);
      events_.push_back({frame, Kind::Pointer, Key::None, 0, {coordinate(where, w[1]), coordinate(where, w[2])}});
    } else if (verb == "key") {
      needs(3);
      auto key = keyFromName(w[2]);
      if (!key || *key == Key::None) bad(where, "no key '" + w[2] + "'");
      if (!isMouse(*key) && scancodeOf_(*key) == SDL_SCANCODE_UNKNOWN) bad(where, "the window has no key '" + w[2] + "'");
      if (w[1] == "down" || w[1] == "tap") events_.push_back({frame, Kind::KeyDown, *key, 0, {}});
      if (w[1] == "up") events_.push_back({frame, Kind::KeyUp, *key, 0, {}});
      else if (w[1] == "tap") events_.push_back({frame + 1, Kind::KeyUp, *key, 0, {}});
      else if (w[1] != "down") bad(where, "'key' needs down, up or tap");
    } else if (verb == "touch") {
      needs(5);
      Kind kind = w[1] == "down" ? Kind::TouchDown : w[1] == "move" ? Kind::TouchMove : Kind::TouchUp;
      if (w[1] != "down" && w[1] != "move" && w[1] != "up") bad(where, "'touch' needs down, move or up");
      long long id = count(where, w[2]);
      if (id > 9) bad(where, "touch ids run from 0 to 9");
      events_.push_back({frame, kind, Key::None, static_cast<int>(id), {coordinate(where, w[3]), coordinate(where, w[4])}});
    } else if (verb == "focus") {
      needs(2);
      if (w[1] != "lost" && w[1] != "gained") bad(where, "'focus' needs lost or gained");
      events_.push_back({frame, w[1] == "lost" ? Kind::FocusLost : Kind::FocusGained, Key::None, 0, {}});
    } else if (verb == "resize") {
      needs(3);
      const long long width = count(where, w[1]), height = count(where, w[2]);
      if (width < 1 || height < 1 || width > 16384 || height > 16384) bad(where, "'resize' takes 1 to 16384 pixels a side");
      events_.push_back({frame, Kind::Resize, Key::None, 0, {float(width), float(height)}});
    } else {
      bad(where, "'" + verb + "' is not an input line (wait, pointer, key, touch, focus, resize)");
    }
  }
  // A tap's release joins the lines of the next frame; lines keep their order within a frame.
  std::stable_sort(events_.begin(), events_.end(), [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
  fingers_.resize(10);
}

// Takes events with an earlier frame as well, so none is left behind if a frame number is skipped.
// next_ only grows, so each event is pushed once. The window calls this just before it polls SDL,
// which delivers the events in the same frame.
void SdlInputScript::pushDue(long long frame, const WindowGeometry& window) {
  while (next_ < events_.size() && events_[next_].frame <= frame) push(events_[next_++], window);
}

void SdlInputScript::push(const Timed& t, const WindowGeometry& window) {
  SDL_Event e{};
  switch (t.kind) {
    case Kind::Pointer: {
      Vec2 p = windowPoint(t.position, window);
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = window.windowId;
      e.motion.state = buttons_;
      e.motion.x = static_cast<Sint32>(std::lround(p.x));
      e.motion.y = static_cast<Sint32>(std::lround(p.y));
      e.motion.xrel = e.motion.x - static_cast<Sint32>(std::lround(mouse_.x));
      e.motion.yrel = e.motion.y - static_cast<Sint32>(std::lround(mouse_.y));
      mouse_ = p;
      break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: {
      const bool down = t.kind == Kind::KeyDown;
      if (isMouse(t.key)) {
        Uint8 button = mouseButtonOf(t.key);
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window.windowId;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(mouse_.x));
        e.button.y = static_cast<Sint32>(std::lround(mouse_.y));
        if (down) buttons_ |= SDL_BUTTON(button);
        else buttons_ &= ~SDL_BUTTON(button);
      } else {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window.windowId;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scancodeOf_(t.key);
        e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
      }
      break;
    }
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp: {
      Vec2 n{t.position.x / window.drawable.x, 1 - t.position.y / window.drawable.y};
      Vec2& last = fingers_[static_cast<size_t>(t.touchId)];
      e.type = t.kind == Kind::TouchDown ? SDL_FINGERDOWN : t.kind == Kind::TouchMove ? SDL_FINGERMOTION : SDL_FINGERUP;
      e.tfinger.touchId = 1;
      // Far from the small ids the game sees, as a real device's are.
      e.tfinger.fingerId = 1000 + t.touchId;
      e.tfinger.x = n.x;
      e.tfinger.y = n.y;
      e.tfinger.dx = t.kind == Kind::TouchDown ? 0 : n.x - last.x;
      e.tfinger.dy = t.kind == Kind::TouchDown ? 0 : n.y - last.y;
      e.tfinger.pressure = t.kind == Kind::TouchUp ? 0 : 1;
      e.tfinger.windowID = window.windowId;
      last = n;
      break;
    }
    case Kind::FocusLost:
    case Kind::FocusGained:
      e.type = SDL_WINDOWEVENT;
      e.window.windowID = window.windowId;
      e.window.event = t.kind == Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case Kind::Resize:
      // Through the window itself: SDL and the display then send the size change a real one sends.
      if (SDL_Window* sdl = SDL_GetWindowFromID(window.windowId))
        SDL_SetWindowSize(sdl, static_cast<int>(std::lround(t.position.x / window.pixelsPerPoint.x)),
                          static_cast<int>(std::lround(t.position.y / window.pixelsPerPoint.y)));
      return;
  }
  SDL_PushEvent(&e);
}

}  // namespace ovr
