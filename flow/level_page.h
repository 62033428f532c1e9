// One page of ten level buttons with their lock images, unlocked by stored level keys.
#pragma once

#include "platform/list.h"
#include "platform/ref.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace ovr {

struct LevelPageRule {
  int firstKey;     // the level whose key is row 0
  int rows;         // how many keys the page reads
  int extraShown;   // row r shows buttons 0 to r + extraShown
};

// Applies every row whose key is stored, lowest first, so the highest key
// present decides the picture; with no key present nothing changes.
void applyLevelPage(const LevelPageRule& rule, List<Ref<Button>>& buttons, List<Ref<Image>>& locks,
                    const SettingsStore& store);

}  // namespace ovr
