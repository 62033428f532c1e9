/*
 * Turns stored level keys into which of ten buttons show and which are covered by locks.
 */
#include "flow/level_page.h"

#include "flow/level_keys.h"
#include "platform/object.h"

namespace ovr {

void applyLevelPage(const LevelPageRule& rule, List<Ref<Button>>& buttons, List<Ref<Image>>& locks,
                    const SettingsStore& store) {
  for (int r = 0; r < rule.rows; ++r) {
    if (!store.hasKey(levelKey(rule.firstKey + r))) continue;
    for (size_t i = 0; i < 10; ++i) {
      // With extraShown 1, row 2 shows buttons 0 to 3 and locks 4 to 9.
      bool shown = static_cast<int>(i) <= r + rule.extraShown;
      buttons[i]->object().setActive(shown);
      locks[i]->object().setActive(!shown);
    }
  }
}

}  // namespace ovr
