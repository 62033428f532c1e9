#include "web/browser_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/game_host.h"

namespace ovr {

struct BrowserLoop {
  GameHost& host;
  std::function<bool()> frame;
  std::uint64_t persistedCommits = 0;
};

namespace {

// The canvas fills the page (CSS); its drawing buffer follows at device pixels, so a
// turned phone or a zoomed page redraws sharp at its new size.
void fitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
  double ratio = emscripten_get_device_pixel_ratio();
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int now_w = 0, now_h = 0;
  emscripten_get_canvas_element_size("#canvas", &now_w, &now_h);
  if (now_w != width || now_h != height) emscripten_set_canvas_element_size("#canvas", width, height);
}

void step(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  fitCanvas();
  bool going = loop->frame();
  // Only frames that committed to the store pay for the copy into IndexedDB.
  std::uint64_t commits = loop->host.store().commitCount();
  if (commits != loop->persistedCommits) {
    loop->persistedCommits = commits;
    EM_ASM({ Module.ovrPersist(); });
  }
  if (!going) {
    emscripten_cancel_main_loop();
    EM_ASM({ Module.ovrEnded && Module.ovrEnded(); });
  }
}

}  // namespace

void runBrowserLoop(GameHost& host, std::function<bool()> frame) {
  // Lives as long as the page; the page's test hook reaches it by its address.
  auto* loop = new BrowserLoop{host, std::move(frame)};
  loop->persistedCommits = host.store().commitCount();
  EM_ASM({ Module.ovrStarted($0); }, loop);
  // 0: at the browser's own frame rate; simulate_infinite_loop so main's stack stays as it is.
  emscripten_set_main_loop_arg(step, loop, 0, 1);
}

}  // namespace ovr

// For the page's tests: writes the runner's state to `path` in the page's file system.
extern "C" EMSCRIPTEN_KEEPALIVE int ovr_write_state(void* loop, const char* path) {
  return static_cast<ovr::BrowserLoop*>(loop)->host.writeState(path, {}) ? 1 : 0;
}

// For the page's tests: stores an integer as the game's own writers do; the frame's
// commit and the copy to IndexedDB follow as for any write.
extern "C" EMSCRIPTEN_KEEPALIVE void ovr_store_int(void* loop, const char* key, int value) {
  static_cast<ovr::BrowserLoop*>(loop)->host.store().setInt(key, value);
}
