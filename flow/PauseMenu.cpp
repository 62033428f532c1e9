#include "flow/PauseMenu.h"

#include "flow/PUES.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace ovr {

void PauseMenu::onFrame() {
  const Input& input = engine().input();
  // One panel at a time: over a level's result (won or lost) the pause neither opens
  // nor shows its switch, so the result's own buttons are the only way on.
  const bool result = engine().findWithTag(kResultPanelTag) != nullptr;
  Stop->object().setActive(!result);
  if (result) return;
  // In the background the game's time already stands still; pausing here keeps it
  // paused when the player comes back, with this menu in front.
  if (!input.focused() && !paused()) Stop->setIsOn(false);
  if (input.keyDown(Key::Escape)) {
    if (!paused()) Stop->setIsOn(false);
    else if (Editor && Editor->object().activeSelf()) CloseLayoutEditor();
    else if (Settings && Settings->activeSelf()) CloseSettings();
    else Resume();
  }
}

void PauseMenu::Resume() {
  CloseSettings();
  Stop->setIsOn(true);
}

void PauseMenu::OpenSettings() {
  Settings->setActive(true);
  Buttons->setActive(false);
}

void PauseMenu::CloseSettings() {
  if (Settings) Settings->setActive(false);
  Buttons->setActive(true);
}

void PauseMenu::OpenLayoutEditor() {
  Settings->setActive(false);
  Inside->setActive(false);
  // The level's controls show through while they are placed.
  shade_ = Shade->color();
  Shade->setColor({shade_.r, shade_.g, shade_.b, 0.15f});
  Editor->Open();
}

void PauseMenu::CloseLayoutEditor() {
  Editor->Done();
  Shade->setColor(shade_);
  Inside->setActive(true);
  Settings->setActive(true);
}

void PauseMenu::QuitToMenu() {
  // The menu scene has no pause switch to set the time going again, so the menu leaves
  // the game running; the switch's flag follows from its toggle as it always does.
  Stop->setIsOn(true);
  PUES::PUSE = false;
  engine().setTimeScale(1);
  Menu->quet();
}

}  // namespace ovr
