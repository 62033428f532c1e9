// A developer's panel drawn over the windowed game (the inspector). The window's loop
// knows it only through this, so a build without Dear ImGui (the player's page) links
// no panel at all, and the page's inspector variant hands one in.
#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace ovr {

class GameHost;
class HotReload;

class WindowPanel {
 public:
  virtual ~WindowPanel() = default;
  // Takes the event it wants; false leaves the event to the game.
  virtual bool handle(const SDL_Event& event) = 0;
  // Before the game's frame.
  virtual void frameStarts() = 0;
  // After the game's frame is drawn, before the window shows it; `drawMs` is the drawing's time.
  virtual void draw(double drawMs) = 0;
};

// Made once the window, its GL context and the first scene are up; null when the
// session has no panel.
using WindowPanelMaker = std::unique_ptr<WindowPanel> (*)(SDL_Window* window, GameHost& host,
                                                          const HotReload* reload);

}  // namespace ovr
