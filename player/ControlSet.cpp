/*
 * Switches the listed objects and components as a group, skipping references that resolve to null,
 * and looks the other sets up afresh at each show().
 */
#include "player/ControlSet.h"

#include "platform/engine.h"

namespace ovr {

void ControlSet::onFirstFrame() {
  if (shownAtStart) show();
}

void ControlSet::setLive(bool on) {
  shown_ = on;
  for (const Ref<Object>& o : objects)
    if (Object* p = o.get()) p->setActive(on);
  for (const Ref<Component>& c : components)
    if (Component* p = c.get()) p->setEnabled(on);
}

void ControlSet::show() {
  // Off first, then on: what two sets share stays live.
  std::vector<ControlSet*> sets;
  engine().forEachComponent([&](Component& c) {
    if (auto* s = dynamic_cast<ControlSet*>(&c); s && s != this) sets.push_back(s);
    return true;
  });
  // Switching waits until the walk over the engine's components has finished.
  for (ControlSet* s : sets) s->setLive(false);
  setLive(true);
}

}  // namespace ovr
