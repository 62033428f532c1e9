#include "flow/level_slots.h"

#include "flow/level_keys.h"
#include "platform/object.h"

namespace ovr {

namespace {

LevelSlot slotOf(SlotColumn column, int index, int randomSlot, bool keyStored) {
  if (index < 0 || index > 19) return {};
  if (column == SlotColumn::SpawnPoint) {
    if (index <= 9) return {index, false};
    return {index == 19 ? 9 : randomSlot, false};
  }
  if (index == 0) return {0, true};
  if (index <= 9) {
    // A store erased between selection and play switches nothing.
    if (!keyStored) return {};
    return {index, true};
  }
  if (index == 19) return {9, column == SlotColumn::Arrangement};
  return {randomSlot, false};
}

}  // namespace

LevelSlot levelSlot(SlotColumn column, int index, int randomSlot, const SettingsStore& store) {
  return slotOf(column, index, randomSlot, index >= 1 && index <= 9 && store.hasKey(levelKey(index)));
}

LevelSlot levelSlotOnceReached(SlotColumn column, int index, int randomSlot) {
  return slotOf(column, index, randomSlot, true);
}

void showLevelSlot(List<Ref<Object>>& slots, LevelSlot s) {
  if (s.slot < 0) return;
  if (!s.hideOthers) {
    slots[static_cast<size_t>(s.slot)]->setActive(true);
    return;
  }
  for (size_t i = 0; i < 10; ++i) slots[i]->setActive(static_cast<int>(i) == s.slot);
}

}  // namespace ovr
