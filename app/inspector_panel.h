// The inspector drawn over the window's game with Dear ImGui: F1 opens and
// closes it in a run with --dev-keys. It draws what the Inspector model holds
// and hands it the developer's edits; the selected object is outlined in the
// view. While it is open, the mouse and keys it wants do not reach the game.
#pragma once

#include <memory>
#include <string>

#include "app/inspector_windows.h"
#include "engine/debug_draw/selection_outline.h"
#include "engine/inspector/inspector.h"

union SDL_Event;
struct SDL_Window;

namespace ovr {

class GameHost;
class HotReload;

class InspectorPanel {
 public:
  // On the window's current GL context.
  InspectorPanel(SDL_Window* window, GameHost& host, const HotReload* reload);
  ~InspectorPanel();
  InspectorPanel(const InspectorPanel&) = delete;
  InspectorPanel& operator=(const InspectorPanel&) = delete;

  bool open() const { return open_; }
  void setOpen(bool open);
  // Takes the event it wants; false leaves the event to the game.
  bool handle(const SDL_Event& event);
  // Before the game's frame: its allocations are counted from here, the panel's own left out.
  void frameStarts();
  // After the game's frame is drawn, before the window shows it; `drawMs` is the drawing's time.
  void draw(double drawMs);
  Inspector& model() { return inspector_; }

 private:
  GameHost& host_;
  const HotReload* reload_;
  Inspector inspector_;
  InspectorWindows windows_;
  SelectionOutline outline_;
  bool open_ = false;
  size_t renderSection_ = 0;
  long long heapAtStart_ = 0;
};

}  // namespace ovr
