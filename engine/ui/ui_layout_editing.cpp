// The layout editor's side of the pointer: while the player's settings say a
// layout is being edited, a press on a control of that kind of screen that has a
// layout key picks the control, a drag moves it and a second finger on it
// resizes it by how far the two fingers spread. Nothing is pressed meanwhile;
// every other control (the editor's own buttons) works as ever.
#include <algorithm>

#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ovr {

PlayerSettings* UiSystem::editingSettings() const {
  PlayerSettings* s = world_ ? world_->service<PlayerSettings>() : nullptr;
  return s && s->editingLayout ? s : nullptr;
}

bool UiSystem::editDown(int id, Vec2 position) {
  PlayerSettings* s = editingSettings();
  if (!s) return false;
  ensureLayout();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const UiRect* r = enabledComponent<UiRect>(*it->object);
    if (!r || r->layoutKey().empty() || !it->rect.contains(position)) continue;
    if (layoutKindOf(*it->object) != s->editingKind) continue;
    s->selectedKey = r->layoutKey();
    ControlPlacement& p = s->placementFor(s->editingKind, r->layoutKey());
    const bool mirrored = s->leftHanded && r->mirrorForLeftHand();
    edits_.push_back({id, Ref<Object>(it->object), position, p.offset, p.scale, it->scale, mirrored, 0, position});
    // A second finger on the same control starts a pinch from the two fingers' spread.
    for (Edit& other : edits_)
      if (&other != &edits_.back() && other.control.get() == it->object) {
        const float spread = (position - other.at).length();
        edits_.back().pinchFrom = spread;
        other.pinchFrom = spread;
        other.startScale = edits_.back().startScale = p.scale;
      }
    return true;
  }
  return false;
}

UiSystem::Edit* UiSystem::editOf(int id) {
  for (Edit& e : edits_)
    if (e.pointerId == id) return &e;
  return nullptr;
}

bool UiSystem::editMove(int id, Vec2 position) {
  Edit* e = editOf(id);
  if (!e) return false;
  PlayerSettings* s = editingSettings();
  const UiRect* r = e->control ? enabledComponent<UiRect>(*e->control) : nullptr;
  if (!s || !r) return true;
  ControlPlacement& p = s->placementFor(s->editingKind, r->layoutKey());
  e->at = position;
  const Edit* other = nullptr;
  for (const Edit& o : edits_)
    if (&o != e && o.control.get() == e->control.get()) other = &o;
  if (other && e->pinchFrom > 0) {
    p.scale = std::clamp(e->startScale * (position - other->at).length() / e->pinchFrom, PlayerSettings::kMinControlScale,
                         PlayerSettings::kMaxControlScale);
    return true;
  }
  Vec2 moved = (position - e->from) / e->pixelsPerUnit;
  if (e->mirrored) moved.x = -moved.x;
  p.offset = e->startOffset + moved;
  return true;
}

bool UiSystem::editUp(int id) {
  Edit* e = editOf(id);
  if (!e) return false;
  edits_.erase(edits_.begin() + (e - edits_.data()));
  return true;
}

}  // namespace ovr
