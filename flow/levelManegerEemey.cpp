/*
 * Picks the enemy group from the level index, drawn slot and stored keys, then switches it on.
 */
#include "flow/levelManegerEemey.h"

#include "flow/LevelManeger.h"
#include "flow/level_slots.h"
#include "platform/engine.h"

namespace ovr {

void levelManegerEemey::onFirstFrame() {
  showLevelSlot(level, levelSlot(SlotColumn::EnemyGroup, LevelManeger::LevelF, LevelManeger::SponActvete,
                                 engine().store()));
}

}  // namespace ovr
