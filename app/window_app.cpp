#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#endif

#include "app/frame_times.h"
#include "app/game_host.h"
#include "app/hot_reload.h"
#include "app/render_scale_governor.h"
#include "app/sdl_input_script.h"
#include "engine/input_config.h"
#include "backends/render/renderer.h"
#include "backends/render/window_context.h"
#include "engine/script_runner.h"
#ifdef __EMSCRIPTEN__
#include "web/browser_page.h"
#endif


namespace ovr {
namespace {

constexpr float kMaxFrameSeconds = 0.1f;

// A player's launch plays a new draw of the random level slot, waves and jitter each
// time; the state reports the seed, so --seed replays the run.
std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::optional<Key> keyOf(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// The scancode the window maps to `k`, for input pushed by --input-script.
SDL_Scancode scancodeOf(Key k) {
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
    if (keyOf(static_cast<SDL_Scancode>(s)) == k) return static_cast<SDL_Scancode>(s);
  return SDL_SCANCODE_UNKNOWN;
}

// SDL's controller axes as the input settings name them; SDL's Y reads +1 pulled down.
ControllerStick stickOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return ControllerStick::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return ControllerStick::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return ControllerStick::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return ControllerStick::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return ControllerStick::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return ControllerStick::RightTrigger;
    default: return ControllerStick::None;
  }
}

// Writes the input of the session as runner commands, with "wait N" between changes.
class SessionRecorder {
 public:
  bool open(const std::string& path) {
    out_.open(path);
    if (out_) out_ << "# recorded by overrun; replay with: overrun --headless --script FILE\n";
    return static_cast<bool>(out_);
  }
  bool recording() const { return out_.is_open(); }
  void event(const std::string& command) {
    if (!recording()) return;
    beginChange();
    out_ << command << "\n";
  }
  void pointer(Vec2 p) { pointer_ = p; }
  void frameDone() {
    if (!recording()) return;
    if (pointer_ && pointer_ != lastPointer_) beginChange();
    ++frames_;
  }
  void finish() {
    if (!recording()) return;
    if (frames_ > 0) out_ << "wait " << frames_ << "\n";
    out_.close();
  }

 private:
  // The frames since the last change run first; a moved pointer goes before the press it leads to.
  void beginChange() {
    if (frames_ > 0) out_ << "wait " << frames_ << "\n";
    frames_ = 0;
    if (pointer_ && pointer_ != lastPointer_) {
      char line[64];
      std::snprintf(line, sizeof line, "pointer %.1f %.1f", pointer_->x, pointer_->y);
      out_ << line << "\n";
      lastPointer_ = pointer_;
    }
  }
  std::ofstream out_;
  long long frames_ = 0;
  std::optional<Vec2> pointer_, lastPointer_;
};

// The frame-time counter F3 shows: the median and 99th percentile of the last
// frames' wall time, refreshed every half second.
class FrameTimeOverlay final : public OverlayLayer {
 public:
  bool visible = false;
  FrameTimes times;
  void addFrame(double seconds) {
    times.add(seconds);
    sinceShown_ += seconds;
    if (sinceShown_ >= 0.5) {
      p50_ = times.percentileMs(0.5);
      p99_ = times.percentileMs(0.99);
      sinceShown_ = 0;
    }
  }
  void drawOverlay(render::Renderer& r, Vec2) override {
    if (!visible) return;
    char text[64];
    std::snprintf(text, sizeof text, "p50 %.2f ms  p99 %.2f ms  %.0f fps", p50_, p99_, p50_ > 0 ? 1000.0 / p50_ : 0.0);
    r.drawRect(8, 8, 330, 30, {0, 0, 0, 0.6f});
    r.drawText(16, 13, 18, {1, 1, 1, 1}, text);
  }

 private:
  double sinceShown_ = 0, p50_ = 0, p99_ = 0;
};

// SDL finger ids are large and sparse; the game sees small ids, the lowest free one first.
class TouchIds {
 public:
  int down(SDL_FingerID finger) {
    for (size_t i = 0; i < fingers_.size(); ++i)
      if (!fingers_[i]) {
        fingers_[i] = finger;
        return static_cast<int>(i);
      }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size() - 1);
  }
  std::optional<int> find(SDL_FingerID finger) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] && *fingers_[i] == finger) return static_cast<int>(i);
    return std::nullopt;
  }
  void up(int id) { fingers_[static_cast<size_t>(id)].reset(); }

 private:
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

struct WindowInput {
  WindowInput(SDL_Window* w, InputState& in, SessionRecorder& rec, FrameTimeOverlay& frameCounter, DebugDraw& debugDraw,
              bool displayDpi)
      : window(w), input(in), recorder(rec), counter(frameCounter), debug(debugDraw), askDisplayDpi(displayDpi) {}
  SDL_Window* window;
  InputState& input;
  SessionRecorder& recorder;
  FrameTimeOverlay& counter;
  DebugDraw& debug;
  TouchIds touches;
  Vec2 pixelsPerPoint{1, 1};
  Vec2 drawable{1280, 720};
  bool askDisplayDpi;  // the display's own density, unless --dpi simulates another
  bool quit = false;

  // The screen the game lays out on: the window's drawable pixels and the display's density.
  // Taken every frame and again at once when the window is resized, so the events after a
  // resize land where the new layout put the controls, as on a window opened at that size.
  void measure() {
    int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
    SDL_GL_GetDrawableSize(window, &pixelsW, &pixelsH);
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    drawable = {static_cast<float>(std::max(pixelsW, 1)), static_cast<float>(std::max(pixelsH, 1))};
    pixelsPerPoint = {pointsW > 0 ? drawable.x / static_cast<float>(pointsW) : 1.0f,
                      pointsH > 0 ? drawable.y / static_cast<float>(pointsH) : 1.0f};
    input.setScreenSize(drawable);
    if (askDisplayDpi) {
      float dpi = 0;
      if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) input.setDpi(dpi);
    }
  }

  // The last device the player reached for: a controller, or the screen and mouse.
  void device(bool controller) {
    if (controller == input.controllerInUse()) return;
    input.setControllerInUse(controller);
    recorder.event(controller ? "device controller" : "device touch");
  }
  void focus(bool on) {
    if (on == input.focused()) return;
    input.setFocused(on);
    recorder.event(on ? "focus gained" : "focus lost");
  }
  void key(Key k, bool down) {
    input.setKey(k, down);
    recorder.event(std::string("key ") + (down ? "down " : "up ") + std::string(keyName(k)));
  }
  Vec2 pointerAt(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint.x, drawable.y - static_cast<float>(y) * pixelsPerPoint.y};
  }
  void touch(const char* how, int id, Vec2 p) {
    char line[80];
    std::snprintf(line, sizeof line, "touch %s %d %.1f %.1f", how, id, p.x, p.y);
    recorder.event(line);
  }
  void record(std::string_view name, float value) {
    char line[96];
    std::snprintf(line, sizeof line, "axis \"%.*s\" %.3f", static_cast<int>(name.size()), name.data(), value);
    recorder.event(line);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit = true; break;
      case SDL_WINDOWEVENT:
        // In the background or minimised the game stands still; it pauses itself for the player's return.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) focus(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) focus(true);
        // Dragged to another size, turned, or moved to a display of another density.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) measure();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F3) counter.visible = !counter.visible;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F4) debug.toggle();
        if (auto k = keyOf(e.key.keysym.scancode)) key(*k, down);
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 p = pointerAt(e.motion.x, e.motion.y);
        // The pointer's move is the mouse's movement: counting xrel as well would give it twice.
        input.setPointer(p);
        recorder.pointer(p);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        Key k = e.button.button == SDL_BUTTON_LEFT ? Key::Mouse0 : e.button.button == SDL_BUTTON_RIGHT ? Key::Mouse1
                : e.button.button == SDL_BUTTON_MIDDLE ? Key::Mouse2 : Key::None;
        if (k == Key::None) break;
        Vec2 p = pointerAt(e.button.x, e.button.y);
        input.setPointer(p);
        recorder.pointer(p);
        if (e.type == SDL_MOUSEBUTTONDOWN) device(false);
        key(k, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vec2 p{e.tfinger.x * drawable.x, (1 - e.tfinger.y) * drawable.y};
        if (e.type == SDL_FINGERDOWN) {
          int id = touches.down(e.tfinger.fingerId);
          input.touchDown(id, p);
          touch("down", id, p);
        } else if (auto id = touches.find(e.tfinger.fingerId)) {
          if (e.type == SDL_FINGERMOTION) {
            input.touchMove(*id, p);
            touch("move", *id, p);
          } else {
            input.touchUp(*id, p);
            touch("up", *id, p);
            touches.up(*id);
          }
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // The input settings say which key each button presses; the menus read the button itself.
        if (e.cbutton.button < static_cast<Uint8>(ControllerButton::Count)) {
          const auto b = static_cast<ControllerButton>(e.cbutton.button);
          const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
          device(true);
          input.setControllerButton(b, down);
          recorder.event(std::string("pad ") + (down ? "down " : "up ") + std::string(controllerButtonName(b)));
          if (Key k = input.controllerButtonKey(b); k != Key::None) key(k, down);
        }
        break;
      case SDL_CONTROLLERAXISMOTION: {
        ControllerStick stick = stickOf(e.caxis.axis);
        if (stick == ControllerStick::None) break;
        float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        if (stick == ControllerStick::LeftY || stick == ControllerStick::RightY) v = -v;
        input.setStick(stick, v);
        // The runner has no sticks: a recording holds what the stick gives each axis on it.
        if (recorder.recording())
          input.forEachAxisOn(stick, [&](std::string_view name) { record(name, input.stickReading(name)); });
        break;
      }
      default: break;
    }
  }
};

// The processor time the process has used, all its threads together: on software GL the
// rasteriser's threads do most of a frame's work, and unlike a frame's wall time this does
// not swing with what else the machine runs.
double processCpuSeconds() {
#ifdef __EMSCRIPTEN__
  return 0;  // a page has no such clock, and its runs of set length print nothing
#else
  rusage use{};
  if (getrusage(RUSAGE_SELF, &use) != 0) return 0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
#endif
}

// Everything a windowed run holds between frames. The desktop loops over frame(); the
// browser build hands frame() to the page's animation frames (web/browser_page.h).
struct WindowSession {
  const AppOptions& options;
  std::unique_ptr<render::WindowContext> window;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<render::Renderer> renderer;
  FrameTimeOverlay counter;
  // The automatic render scale, fed each frame's working time (the pacing's sleep left out).
  RenderScaleGovernor scaleGovernor;
  FrameTimes workTimes;  // the same working times, for the summary of a run of set length
  SessionRecorder recorder;
  std::optional<SdlInputScript> inputScript;
  std::optional<WindowInput> input;
  // --watch: the files that changed are taken in before each frame.
  std::unique_ptr<HotReload> reload;
  // The developer's panel (F1 with --dev-keys), when the build hands one in.
  WindowPanelMaker makePanel = nullptr;
  std::unique_ptr<WindowPanel> inspector;
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool paced = false;
  bool fixedFrames = false;
  long long framesRun = 0;
  // The processor time at the end of the first frame, whose time is the start-up's.
  double cpuAfterFirstFrame = 0;
  Uint64 last = 0;
  ScreenShape recordedShape{{0, 0}, {}, 0};  // the screen the recording last named

  WindowSession(const AppOptions& o, WindowPanelMaker panel) : options(o), makePanel(panel) {}

  // kNoDisplay, an exit status, or 0 when the session is ready to play.
  int start() {
    std::string error;
    render::WindowOptions shape;
    shape.width = options.width;
    shape.height = options.height;
    window = render::WindowContext::create(shape, error);
    if (!window) {
      std::cerr << "overrun: " << error << "\n";
      return kNoDisplay;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    try {
      host = std::make_unique<GameHost>(options, clockSeed());
    } catch (const HostError& e) {
      std::cerr << e.what() << "\n";
      return e.status();
    }
    renderer = render::Renderer::create(*window, {host->fontPath()}, &host->log(), error);
    if (!renderer) {
      std::cerr << error << "\n";
      return 1;
    }
    host->rendering().addOverlay(counter);
    host->rendering().setRenderer(renderer.get());
    host->audio().useDevice();
    if (!options.record.empty() && !recorder.open(options.record)) {
      std::cerr << "overrun: --record: cannot write " << options.record << "\n";
      return 1;
    }
    try {
      if (!options.inputScript.empty()) inputScript.emplace(options.inputScript, scancodeOf);
    } catch (const ScriptError& e) {
      std::cerr << e.what() << "\n";
      return e.exitStatus();
    }
    try {
      host->loadFirstScene();
    } catch (const HostError& e) {
      std::cerr << e.what() << "\n";
      return e.status();
    }
    input.emplace(window->sdlWindow(), host->world().inputState(), recorder, counter, host->debugDraw(), options.dpi <= 0);
    if (options.watch) reload = std::make_unique<HotReload>(*host);
    if (makePanel) inspector = makePanel(window->sdlWindow(), *host, reload.get());
    // Without vsync (refused by the display) the loop paces itself to 60 frames a second.
    paced = window->info().note.find("vsync") != std::string::npos;
    // A run of a set length steps game time by whole frames, as the headless runner does,
    // so its recording replays to the same state.
    fixedFrames = options.frames >= 0;
    last = SDL_GetPerformanceCounter();
    return 0;
  }

  // One frame of input, game and drawing; false once the session is over.
  bool frame() {
    World* world = &host->world();
    if (input->quit || world->quitRequested() || (fixedFrames && framesRun >= options.frames)) return false;
    input->measure();
    // A recording replays on the screen it was played on.
    if (recorder.recording()) {
      const ScreenShape shape = world->inputState().screenShape();
      if (shape.size != recordedShape.size || shape.dpi != recordedShape.dpi) {
        char line[80];
        std::snprintf(line, sizeof line, "screen %.0f %.0f %.1f", shape.size.x, shape.size.y, shape.dpi);
        recorder.event(line);
        recordedShape = shape;
      }
    }
    if (inputScript)
      inputScript->pushDue(framesRun, {input->drawable, input->pixelsPerPoint, SDL_GetWindowID(window->sdlWindow())});
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // What the open inspector takes (its clicks, its typing) the game does not see.
      if (inspector && inspector->handle(e)) continue;
      input->handle(e);
    }
    if (input->quit) return false;
    if (reload) reload->poll();

    Uint64 now = SDL_GetPerformanceCounter();
    const double wall = static_cast<double>(now - last) / frequency;
    float dt = fixedFrames ? 1.0f / static_cast<float>(options.fps) : std::min(static_cast<float>(wall), kMaxFrameSeconds);
    last = now;
    // The first frame's time is the start-up's, not a frame's.
    if (framesRun > 0) counter.addFrame(wall);
    if (inspector) inspector->frameStarts();
    try {
      world->frame(dt);
    } catch (const std::exception& ex) {
      std::cerr << ex.what() << "\n";
      return false;
    }
    host->saver().afterFrame();
    ++framesRun;
    recorder.frameDone();
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    // The setting may change in any frame (the settings screen), --render-scale holds it.
    const int percent = host->renderScalePercent();
    host->rendering().setRenderScale(percent > 0 ? static_cast<float>(percent) / 100.0f : scaleGovernor.scale());
    host->rendering().draw(input->drawable);
    if (inspector) inspector->draw(static_cast<double>(SDL_GetPerformanceCounter() - drawStart) / frequency * 1000.0);
    window->present();
    world->inputState().beginFrame();
    // The player's frame-rate cap; without vsync the loop keeps to 60 itself.
    const int cap = host->playerSettings().frameRateCap < 60 ? 30 : 60;
    if (fixedFrames && framesRun == 1) cpuAfterFirstFrame = processCpuSeconds();
    // The first frame's time is the start-up's, not a frame's.
    if (framesRun > 1) {
      const double work = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      workTimes.add(work);
      if (percent == 0) {
        scaleGovernor.setWindow(static_cast<int>(input->drawable.x), static_cast<int>(input->drawable.y));
        scaleGovernor.addFrame(work * 1000.0, 1000.0 / cap);
      }
    }
    if (paced || cap < 60) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < 1.0 / cap) SDL_Delay(static_cast<Uint32>((1.0 / cap - spent) * 1000));
    }
    return true;
  }

  // Writes what is left and the state; the run's exit status.
  int finish() {
    inspector.reset();
    recorder.finish();
    const bool saved = host->finishStore();
    host->rendering().setRenderer(nullptr);
    if (fixedFrames) {
      std::printf("frame time over the last %zu of %lld frames: p50 %.2f ms, p99 %.2f ms\n", counter.times.count(),
                  framesRun, counter.times.percentileMs(0.5), counter.times.percentileMs(0.99));
      std::printf("working time (the pacing's sleep left out): p50 %.2f ms, p99 %.2f ms\n", workTimes.percentileMs(0.5),
                  workTimes.percentileMs(0.99));
      if (framesRun > 1)
        std::printf("processor time a frame, all threads: %.2f ms\n",
                    (processCpuSeconds() - cpuAfterFirstFrame) * 1000.0 / static_cast<double>(framesRun - 1));
      if (renderer)
        std::printf("render scale at the end: %.0f %% (the scene %dx%d)\n", renderer->renderScale() * 100.0f,
                    renderer->stats().sceneWidth, renderer->stats().sceneHeight);
    }
    if (!options.state.empty() && !host->writeState(options.state, host->stateOptions())) return 1;
    return saved ? 0 : 1;
  }
};

}  // namespace

int runWindow(const AppOptions& options, WindowPanelMaker makePanel) {
#ifdef __EMSCRIPTEN__
  // The page is the display: the browser session outlives this call, frame by frame.
  auto* session = new WindowSession(options, makePanel);
  if (int status = session->start(); status != 0) return status;
  runBrowserLoop(*session->host, [session] { return session->frame(); });
  return 0;
#else
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return kNoDisplay;
  WindowSession session(options, makePanel);
  if (int status = session.start(); status != 0) return status;
  while (session.frame()) {
  }
  return session.finish();
#endif
}

}  // namespace ovr
