// The level scene's slot table: which of the ten arrangements, enemy groups
// and spawn points the level of an index uses. Levels 1 to 10 have their own
// slots (the key of the level before must be stored for levels 2 to 10),
// levels 11 to 19 share the slot drawn when the scene loads, level 20 uses slot 9.
#pragma once

#include "platform/list.h"
#include "platform/ref.h"
#include "platform/store.h"

namespace ovr {

class Object;

struct LevelSlot {
  int slot = -1;           // -1: the index switches nothing
  bool hideOthers = false; // the other nine are hidden, not left as they are
};

enum class SlotColumn { Arrangement, EnemyGroup, SpawnPoint };

LevelSlot levelSlot(SlotColumn column, int index, int randomSlot, const SettingsStore& store);
// What levelSlot() gives for level `index` once the level before it is won:
// the win stores the key it needs.
LevelSlot levelSlotOnceReached(SlotColumn column, int index, int randomSlot);
void showLevelSlot(List<Ref<Object>>& slots, LevelSlot slot);

}  // namespace ovr
