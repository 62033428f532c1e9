#include "player/ControlHints.h"

#include <algorithm>

#include "platform/engine.h"
#include "player/FixedButton.h"

namespace ovr {
namespace {

bool shown(const Ref<Object>& o) { return o.get() && o.get()->activeInHierarchy(); }

bool held(const Ref<Object>& o) {
  const FixedButton* b = shown(o) ? o.get()->getComponent<FixedButton>() : nullptr;
  return b && b->Pressed;
}

}  // namespace

void ControlHints::onFrame() {
  Text* line = Line.get();
  const int n = static_cast<int>(std::min(Controls.size(), Hints.size()));
  if (!line || n == 0) return;
  for (int i = 0; i < n; ++i)
    if (held(Controls[i])) {
      if (line->text() != Hints[i]) line->copyText(Hints[i]);
      shownFor_ = 0;
      turn_ = i;
      return;
    }
  shownFor_ += engine().time().deltaTime;
  if (shownFor_ >= Spell) {
    shownFor_ = 0;
    turn_ = (turn_ + 1) % n;
  }
  // Hidden controls (the on-foot ones in a car) are passed over.
  for (int step = 0; step < n; ++step) {
    const int i = (turn_ + step) % n;
    if (!shown(Controls[i])) continue;
    turn_ = i;
    if (line->text() != Hints[i]) line->copyText(Hints[i]);
    return;
  }
  if (!line->text().empty()) line->setText({});
}

}  // namespace ovr
