// The windowed game: an SDL window at the display rate, real frame time, SDL input mapped
// into the engine's input, the frame drawn and presented after each engine frame.
//   F3 toggles a frame-time counter; closing the window or Escape quits.
//   --record FILE writes the session's input as a runner script that replays headless.
//   --frames N quits after N frames of exactly 1/fps seconds each; --state FILE is written at exit.
//   --input-script FILE (for developers and tests) feeds scripted SDL events, see sdl_input_script.h.
#pragma once

#include "app/options.h"
#include "app/window_panel.h"

namespace ovr {

// Returned by runWindow when there is no display to open a window on.
inline constexpr int kNoDisplay = -1;

// `makePanel` makes the developer's panel over the game (the inspector), or none.
int runWindow(const AppOptions& options, WindowPanelMaker makePanel = nullptr);

}  // namespace ovr
