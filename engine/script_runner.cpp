#include "engine/script_runner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>

#include "engine/bounded_json.h"
#include "engine/component_state.h"
#include "engine/debug_log.h"
#include "engine/input_config.h"
#include "engine/pointer_targets.h"
#include "engine/screen_limits.h"
#include "engine/ui/ui_state.h"
#include "engine/world.h"

namespace ovr {
namespace {

// Longer than any advert card stays open (the longest --ads-length a test asks for is
// seconds); past it a held wait is taken for a card that never closes.
constexpr int kLongestAdvertSeconds = 600;

// Declared noreturn because callers go on to use the value they just checked, such as a looked-up
// pointer, without an else branch. The status is ScriptError's default of 2.
[[noreturn]] void bad(const std::string& where, const std::string& what) { throw ScriptError(where + ": " + what); }

// The whole word must be used up: "1.5x" stops at the x and is refused. from_chars ignores the
// locale, and it accepts "inf" and "nan", which is why isfinite is tested as well.
float number(const std::string& where, const std::string& text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) bad(where, "'" + briefText(text) + "' is beyond float range");
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v))
    bad(where, "'" + briefText(text) + "' is not a number");
  return v;
}

// As with number, the end pointer must reach the end of the word, so "12.5" is refused at the
// point and not cut down to 12.
long long integer(const std::string& where, const std::string& text) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) bad(where, "'" + briefText(text) + "' is beyond the integer range");
  if (ec != std::errc{} || end != text.data() + text.size()) bad(where, "'" + briefText(text) + "' is not an integer");
  return v;
}

// An int of the game's (a stored key, a global, a touch id): refused rather than wrapped.
int int32(const std::string& where, const std::string& text) {
  // Parsed wide first, so 3000000000 arrives intact and fails the range test against 2147483647
  // before the cast could change it.
  const long long v = integer(where, text);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    bad(where, "'" + briefText(text) + "' is beyond the integer range");
  return static_cast<int>(v);
}

// A pointer's or a touch's place in pixels: off the screen is allowed, not beyond any screen.
Vec2 position(const std::string& where, const std::string& x, const std::string& y) {
  const Vec2 p{number(where, x), number(where, y)};
  if (!(std::fabs(p.x) <= screen_limits::kMaxPointer && std::fabs(p.y) <= screen_limits::kMaxPointer))
    bad(where, "a position needs pixels within -32768 to 32768");
  return p;
}

// Both bounds are inclusive and leave out the command word itself: "screen 800 600" has three
// words and counts as 2. Later code indexes words relying on this check having passed.
void arity(const std::string& where, const ScriptLine& l, size_t min, size_t max) {
  size_t n = l.words.size() - 1;
  if (n < min || n > max) bad(where, "'" + l.words[0] + "' takes " + std::to_string(min) + (max != min ? " to " + std::to_string(max) : "") + " arguments");
}

}  // namespace

// Quotes toggle within a word and do not split it, so ab"c d"e is the single word "abc de". There
// is no escape for a quote character. Line numbers count blank and comment lines too, so errors
// match what an editor shows.
std::vector<ScriptLine> parseScript(std::istream& in, const std::string& name) {
  std::vector<ScriptLine> out;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    ScriptLine line{number, {}};
    std::string word;
    bool quoted = false, inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (quoted) {
        if (c == '"') {
          quoted = false;
        } else {
          word += c;
        }
      } else if (c == '"') {
        // Marking the word as begun here lets "" produce an empty word, where two blanks in a row
        // produce none.
        quoted = inWord = true;
      } else if (c == '#') {
        // Ends the line even in the middle of a word: a#b gives "a". Inside quotes the character
        // was already taken as text above.
        break;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        // A carriage return counts as a blank, so files with CRLF line ends parse alike. The clear
        // afterwards is needed because a moved-from string has no specified content.
        if (inWord) line.words.push_back(std::move(word));
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    if (quoted) throw ScriptError(name + ":" + std::to_string(number) + ": unclosed quote");
    if (inWord) line.words.push_back(std::move(word));
    // Lines without words are dropped here, which is what lets execute read words[0] unchecked.
    if (!line.words.empty()) out.push_back(std::move(line));
  }
  return out;
}

ScriptRunner::ScriptRunner(World& world, MemoryLog& log, RunnerSettings settings, std::function<void()> endFrame)
    : world_(world), log_(log), settings_(std::move(settings)), endFrame_(std::move(endFrame)) {}

// The loop ends early once stopped_ is set, so callers that ask for n frames may get fewer and
// must look at stopped_ themselves.
void ScriptRunner::runFrames(long long n) {
  const float dt = 1.0f / static_cast<float>(settings_.fps);
  for (long long i = 0; i < n && !stopped_; ++i) {
    // Tested before the frame runs, so a limit of 0 runs none and a limit of 100 stops when a
    // 101st is asked for. A negative limit switches the test off.
    if (settings_.maxFrames >= 0 && frames_ >= settings_.maxFrames) {
      stopped_ = true;
      return;
    }
    world_.frame(dt);
    ++frames_;
    // Called before beginFrame, while the input state is still that of the frame just run.
    if (endFrame_) endFrame_();
    // Edges of this frame are over; taps release on the frame after they went down.
    world_.inputState().beginFrame();
    for (Key k : tapsToRelease_) world_.inputState().setKey(k, false);
    tapsToRelease_.clear();
    // Undoes both halves of a pad tap: the button, and the key the input settings map it to, if
    // there is one.
    for (ControllerButton b : padTapsToRelease_) {
      world_.inputState().setControllerButton(b, false);
      if (Key k = world_.inputState().controllerButtonKey(b); k != Key::None) world_.inputState().setKey(k, false);
    }
    padTapsToRelease_.clear();
    if (world_.quitRequested()) stopped_ = true;
  }
}

// The stop flag is looked at between lines, so a quit during a wait skips the rest of the script
// without an error.
void ScriptRunner::run(const std::vector<ScriptLine>& script, const std::string& name) {
  for (const ScriptLine& line : script) {
    if (stopped_) return;
    execute(line, name + ":" + std::to_string(line.number));
  }
  // With a frame limit the run is filled up after the last line: limit 100 and 40 frames run gives
  // 60 more. The default of -1 is not above any count, so nothing is added, and after a quit
  // runFrames returns at once.
  if (settings_.maxFrames > frames_) runFrames(settings_.maxFrames - frames_);
}

// An output failure gets status 1, apart from the 2 of a faulty script and the 3 of a failed
// expect-text.
void ScriptRunner::writeState(const std::string& file) {
  if (!writeWorldState(world_, log_, settings_.state, file)) throw ScriptError("cannot write the state to " + file, 1);
}

void ScriptRunner::execute(const ScriptLine& l, const std::string& where) {
  const std::string& cmd = l.words[0];
  InputState& input = world_.inputState();
  if (cmd == "wait") {
    arity(where, l, 1, 1);
    long long n = integer(where, l.words[1]);
    if (n < 0) bad(where, "wait needs a frame count of 0 or more");
    runFrames(n);
  } else if (cmd == "wait-seconds") {
    arity(where, l, 1, 1);
    const float seconds = number(where, l.words[1]);
    if (seconds < 0) bad(where, "wait-seconds needs 0 or more seconds");
    double until = world_.preciseTime() + seconds;
    // An advert card stops game time and closes by itself: the wait steps through it, so
    // long as it does close. A pause or the background waits for a line that never comes.
    long long heldFrames = 0;
    const long long mostHeldFrames = static_cast<long long>(kLongestAdvertSeconds) * settings_.fps;
    while (!stopped_ && world_.preciseTime() + 1e-9 < until) {
      if (world_.time().timeScale <= 0 || !input.focused())
        bad(where, "wait-seconds while the game's time is stopped would never end");
      if (world_.timeHeld() && ++heldFrames > mostHeldFrames)
        bad(where, "wait-seconds: the advert card that stops the game's time did not close");
      if (!world_.timeHeld()) heldFrames = 0;
      runFrames(1);
    }
  } else if (cmd == "key") {
    arity(where, l, 2, 2);
    auto key = keyFromName(l.words[2]);
    if (!key || *key == Key::None) bad(where, "unknown key '" + briefText(l.words[2]) + "'");
    const std::string& how = l.words[1];
    if (how == "down") input.setKey(*key, true);
    else if (how == "up") input.setKey(*key, false);
    else if (how == "tap") {
      input.setKey(*key, true);
      tapsToRelease_.push_back(*key);
    } else bad(where, "key takes down, up or tap, not '" + briefText(how) + "'");
  } else if (cmd == "axis") {
    arity(where, l, 2, 2);
    input.setAxisValue(l.words[1], number(where, l.words[2]));
  } else if (cmd == "pad") {
    arity(where, l, 2, 2);
    auto button = controllerButtonFromName(l.words[2]);
    if (!button) bad(where, "unknown controller button '" + l.words[2] + "'");
    const std::string& how = l.words[1];
    // The button itself for the menus, and the key the input settings give it for the game.
    const Key k = input.controllerButtonKey(*button);
    if (how == "down" || how == "tap") {
      input.setControllerButton(*button, true);
      if (k != Key::None) input.setKey(k, true);
      if (how == "tap") padTapsToRelease_.push_back(*button);
    } else if (how == "up") {
      input.setControllerButton(*button, false);
      if (k != Key::None) input.setKey(k, false);
    } else bad(where, "pad takes down, up or tap, not '" + how + "'");
  } else if (cmd == "device") {
    arity(where, l, 1, 1);
    if (l.words[1] == "controller") input.setControllerInUse(true);
    else if (l.words[1] == "touch") input.setControllerInUse(false);
    else bad(where, "device takes controller or touch, not '" + l.words[1] + "'");
  } else if (cmd == "focus") {
    arity(where, l, 1, 1);
    const std::string& how = l.words[1];
    if (how == "lost") input.setFocused(false);
    else if (how == "gained") input.setFocused(true);
    else bad(where, "focus takes lost or gained, not '" + how + "'");
  } else if (cmd == "screen") {
    // The ranges of --size and --dpi: the line is the option given mid-run.
    arity(where, l, 2, 3);
    const long long w = integer(where, l.words[1]), h = integer(where, l.words[2]);
    if (!(w >= 1 && h >= 1 && w <= screen_limits::kMaxSide && h <= screen_limits::kMaxSide))
      bad(where, "screen needs a width and a height of 1 to " + std::to_string(screen_limits::kMaxSide) + " pixels");
    if (l.words.size() > 3) {
      const float dpi = number(where, l.words[3]);
      // 0 is a screen of unknown density, as a run without --dpi (and a window's recording of one).
      if (!(dpi == 0 || (dpi >= screen_limits::kMinDpi && dpi <= screen_limits::kMaxDpi)))
        bad(where, "screen needs dots per inch from 20 to 2000 (or 0: unknown), not '" + briefText(l.words[3]) + "'");
      input.setDpi(dpi);
    }
    input.setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  } else if (cmd == "safe-area") {
    arity(where, l, 4, 4);
    SafeArea a{number(where, l.words[1]), number(where, l.words[2]), number(where, l.words[3]), number(where, l.words[4])};
    for (float inset : {a.left, a.top, a.right, a.bottom})
      if (!(inset >= 0 && inset <= screen_limits::kMaxSide))
        bad(where, "safe-area insets are pixels from 0 to " + std::to_string(screen_limits::kMaxSide));
    input.setSafeArea(a);
  } else if (cmd == "pointer") {
    arity(where, l, 2, 2);
    input.setPointer(position(where, l.words[1], l.words[2]));
  } else if (cmd == "touch") {
    arity(where, l, 4, 4);
    int id = int32(where, l.words[2]);
    Vec2 p = position(where, l.words[3], l.words[4]);
    const std::string& how = l.words[1];
    if (how == "down") input.touchDown(id, p);
    else if (how == "move") input.touchMove(id, p);
    else if (how == "up") input.touchUp(id, p);
    else bad(where, "touch takes down, move or up, not '" + briefText(how) + "'");
  } else if (cmd == "press" || cmd == "release" || cmd == "click") {
    arity(where, l, 1, 1);
    PointerAction action = cmd == "press" ? PointerAction::Press : cmd == "release" ? PointerAction::Release : PointerAction::Click;
    if (!targets_ || !targets_->pointerOnText(l.words[1], action))
      bad(where, "no active on-screen control reads '" + briefText(l.words[1]) + "'");
  } else if (cmd == "expect-text") {
    arity(where, l, 1, 1);
    if (!uiShowsText(world_, l.words[1])) throw ScriptError(where + ": no active control shows '" + briefText(l.words[1]) + "'", 3);
  } else if (cmd == "call") {
    arity(where, l, 1, 8);
    const std::string& target = l.words[1];
    size_t dot = target.find('.');
    if (dot == std::string::npos) bad(where, "call needs TYPE.OPERATION, not '" + briefText(target) + "'");
    const ClassInfo* info = world_.registry().find(std::string_view(target).substr(0, dot));
    if (!info) bad(where, "no component class '" + briefText(target.substr(0, dot)) + "'");
    std::vector<std::string> args(l.words.begin() + 2, l.words.end());
    const OperationInfo* op = info->operation(std::string_view(target).substr(dot + 1), args.size());
    if (!op) bad(where, info->name + " has no operation '" + briefText(target.substr(dot + 1)) + "'");
    if (args.size() != op->arity) bad(where, op->name + " takes " + std::to_string(op->arity) + " arguments");
    std::vector<Component*> targets;
    world_.forEachComponent([&](Component& c) {
      if (c.classInfo() == info) targets.push_back(&c);
      return true;
    });
    for (Component* c : targets) {
      try {
        op->invoke(*c, args);
      } catch (const std::invalid_argument& e) {
        bad(where, e.what());
      } catch (...) {
        world_.reportFault(*c, std::current_exception());
      }
    }
  } else if (cmd == "set") {
    arity(where, l, 2, 2);
    const GlobalInfo* g = world_.registry().findGlobal(l.words[1]);
    if (!g) bad(where, "no global '" + briefText(l.words[1]) + "'");
    const std::string& v = l.words[2];
    switch (g->kind) {
      case FieldKind::Bool:
        if (v != "true" && v != "false") bad(where, g->name + " takes true or false");
        *static_cast<bool*>(g->address) = v == "true";
        break;
      case FieldKind::Int: *static_cast<int*>(g->address) = int32(where, v); break;
      case FieldKind::Float: *static_cast<float*>(g->address) = number(where, v); break;
      case FieldKind::String: *static_cast<std::string*>(g->address) = v; break;
      default: bad(where, g->name + " cannot be set from a script");
    }
  } else if (cmd == "store") {
    arity(where, l, 1, 3);
    const std::string& how = l.words[1];
    SettingsStore& store = world_.store();
    if (how == "int" && l.words.size() == 4) store.setInt(l.words[2], int32(where, l.words[3]));
    else if (how == "float" && l.words.size() == 4) store.setFloat(l.words[2], number(where, l.words[3]));
    else if (how == "delete" && l.words.size() == 3) store.deleteKey(l.words[2]);
    else if (how == "clear" && l.words.size() == 2) store.deleteAll();
    else bad(where, "store takes 'int KEY VALUE', 'float KEY VALUE', 'delete KEY' or 'clear'");
  } else if (cmd == "spawn") {
    arity(where, l, 4, 5);
    Object* t = world_.templateObject(l.words[1]);
    if (!t) {
      // A template whose file was refused says why, not merely that it is missing.
      const std::string fault = world_.templateFault(l.words[1]);
      if (!fault.empty()) bad(where, "template '" + briefText(l.words[1]) + "' refused: " + fault);
      bad(where, "no template '" + briefText(l.words[1]) + "'");
    }
    Vec3 p{number(where, l.words[2]), number(where, l.words[3]), number(where, l.words[4])};
    float yaw = l.words.size() == 6 ? number(where, l.words[5]) : 0.0f;
    world_.spawn(*t, p, Quat::euler(0, yaw, 0));
  } else if (cmd == "load") {
    arity(where, l, 1, 1);
    if (!world_.catalog().hasScene(l.words[1])) bad(where, "no scene '" + briefText(l.words[1]) + "'");
    try {
      world_.loadSceneNow(l.words[1]);
    } catch (const std::exception& e) {
      bad(where, e.what());
    }
  } else if (cmd == "state") {
    arity(where, l, 1, 1);
    writeState(l.words[1]);
  } else if (cmd == "state-components") {
    std::vector<std::string> classes(l.words.begin() + 1, l.words.end());
    if (const std::string* unknown = unknownComponentClass(world_.registry(), classes))
      bad(where, "no component class '" + briefText(*unknown) + "'");
    // An empty line leaves components out of the state from here on.
    settings_.state.componentClasses = std::move(classes);
  } else {
    bad(where, "unknown command '" + briefText(cmd) + "'");
  }
}

}  // namespace ovr
