#include "flow/LevelBest.h"

#include "flow/level_stars.h"
#include "platform/engine.h"

namespace ovr {

void LevelBest::onFrame() {
  if (!Stars) return;
  const SettingsStore& store = engine().store();
  const std::string_view key = starsKey(Level);
  const int raw = !key.empty() && store.hasKey(key) ? store.getInt(key) : 0;
  // Only a change is read out (and a broken value logged): once, not every frame.
  if (raw == shown_) return;
  shown_ = raw;
  Stars->setText(std::string(starsText(storedStars(store, engine().log(), Level))));
}

}  // namespace ovr
