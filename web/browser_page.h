// The game as a web page: the canvas kept to the window's size at the screen's pixel
// density, the frame run from the browser's animation frames (emscripten_set_main_loop,
// so no ASYNCIFY), the store written to IndexedDB after every frame that wrote to it,
// and the state offered to the page's tests.
#pragma once

#include <functional>

namespace ovr {

class GameHost;

// Runs `frame` once per animation frame until it returns false; returns at once.
void runBrowserLoop(GameHost& host, std::function<bool()> frame);

}  // namespace ovr
