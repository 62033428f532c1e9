/*
 * Rolls SponActvete on waking and passes it with LevelF to levelSlot every frame; the slot
 * returned decides what is shown.
 */
#include "flow/LevelManeger.h"

#include "flow/level_slots.h"
#include "platform/engine.h"

namespace ovr {

void LevelManeger::onAlive() { SponActvete = engine().random().range(1, 8); }

void LevelManeger::onFrame() {
  LevelSlot s = levelSlot(SlotColumn::Arrangement, LevelF, SponActvete, engine().store());
  showLevelSlot(level, s);
  if (LevelF == 1 && s.slot == 1) engine().log().line("LevelF1");
}

}  // namespace ovr
