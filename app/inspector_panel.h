// The inspector drawn over the window's game with Dear ImGui: F1 opens and
// closes it in a run with --dev-keys. It draws what the Inspector model holds
// and hands it the developer's edits; the selected object is outlined in the
// view. While it is open, the mouse and keys it wants do not reach the game.
#pragma once

#include <memory>
#include <string>

#include "app/inspector_windows.h"
#include "engine/debug_draw/selection_outline.h"
#include "app/window_panel.h"
#include "engine/inspector/inspector.h"

namespace ovr {

class InspectorPanel : public WindowPanel {
 public:
  // The window's maker: the panel when the run has --dev-keys, else none.
  static std::unique_ptr<WindowPanel> make(SDL_Window* window, GameHost& host, const HotReload* reload);
  // The same, opened at once (the page's ?inspector=1).
  static std::unique_ptr<WindowPanel> makeOpen(SDL_Window* window, GameHost& host, const HotReload* reload);

  // On the window's current GL context.
  InspectorPanel(SDL_Window* window, GameHost& host, const HotReload* reload);
  ~InspectorPanel() override;
  InspectorPanel(const InspectorPanel&) = delete;
  InspectorPanel& operator=(const InspectorPanel&) = delete;

  bool open() const { return open_; }
  void setOpen(bool open);
  bool handle(const SDL_Event& event) override;
  // The game's allocations are counted from here, the panel's own left out.
  void frameStarts() override;
  void draw(double drawMs) override;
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
