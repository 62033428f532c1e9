/*
 * Shares the picked key and the placements with the rest of the program through PlayerSettings.
 * Open starts with nothing picked, onFrame carries size changes both ways between slider and
 * placement, and Done and Reset write this Kind's placements to the store.
 */
#include "flow/LayoutEditor.h"

#include "flow/settings_keys.h"
#include "platform/engine.h"

namespace ovr {

PlayerSettings* LayoutEditor::settings() const { return engine().service<PlayerSettings>(); }

void LayoutEditor::Open() {
  object().setActive(true);
  if (PlayerSettings* s = settings()) {
    s->editingLayout = true;
    s->editingKind = Kind;
    s->selectedKey.clear();
  }
  shownKey_.clear();
  Size->setRange(PlayerSettings::kMinControlScale, PlayerSettings::kMaxControlScale);
}

void LayoutEditor::onFrame() {
  PlayerSettings* s = settings();
  if (!s || s->selectedKey.empty()) {
    Size->setInteractable(false);
    return;
  }
  Size->setInteractable(true);
  ControlPlacement& p = s->placementFor(Kind, s->selectedKey);
  if (s->selectedKey != shownKey_) {
    // A newly picked control: the slider shows its size, the label its name.
    shownKey_ = s->selectedKey;
    Picked->setText("Size of " + shownKey_);
    Size->setValue(p.scale);
  } else if (Size->value() != shownScale_) {
    p.scale = Size->value();  // the player moved the slider
  } else {
    Size->setValue(p.scale);  // or pinched the control
  }
  // Read back from the slider, so the value it settled on is not taken for the player's move next
  // frame.
  shownScale_ = Size->value();
}

void LayoutEditor::Done() {
  object().setActive(false);
  PlayerSettings* s = settings();
  if (!s) return;
  s->editingLayout = false;
  storeControlPlacements(engine().store(), *s, Kind);
}

void LayoutEditor::Reset() {
  PlayerSettings* s = settings();
  if (!s) return;
  std::erase_if(s->placements, [&](const ControlPlacement& p) { return p.kind == Kind; });
  storeControlPlacements(engine().store(), *s, Kind);
  // With both keys empty the slider is disabled until a pick, and picking the same control again
  // reloads its size.
  shownKey_.clear();
  s->selectedKey.clear();
}

}  // namespace ovr
