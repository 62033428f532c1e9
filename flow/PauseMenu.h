// The level's pause menu over the pause switch: Resume, Settings and Quit to
// menu. The game pauses itself when its window goes to the background (the
// player comes back to this menu, still paused) and Escape opens or closes it.
// From its settings the layout editor places the level's controls over the
// paused level. It stays shut while a level's result panel shows.
#pragma once

#include "flow/LayoutEditor.h"
#include "flow/ManegerMin.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class PauseMenu : public Component {
 public:
  Ref<Toggle> Stop;          // the pause switch's toggle: on plays, off pauses
  Ref<Object> Buttons;       // Resume, Settings and Quit, hidden while the settings are open
  Ref<Object> Settings;      // the settings panel
  Ref<ManegerMin> Menu;      // the in-level menu that quits to the menu scene
  Ref<LayoutEditor> Editor;  // the layout editor of the level's controls, from the settings
  Ref<Image> Shade;          // the pause shade, lightened while the controls are placed
  Ref<Object> Inside;        // the pause menu's title and buttons

  // The tag of the panels that end a level: the completion and the defeat panels.
  static constexpr const char* kResultPanelTag = "ResultPanel";

  void onFrame() override;
  void Resume();
  void OpenSettings();
  void CloseSettings();
  void QuitToMenu();
  void OpenLayoutEditor();
  void CloseLayoutEditor();

 private:
  bool paused() const { return !Stop->isOn(); }
  Color shade_{0, 0, 0, 0.55f};
};

}  // namespace ovr
