#include "flow/LevelManeger.h"

#include <array>

#include "flow/level_slots.h"
#include "platform/engine.h"
#include "platform/navigation.h"

namespace ovr {

void LevelManeger::onAlive() { SponActvete = engine().random().range(1, 8); }

void LevelManeger::onFrame() {
  LevelSlot s = levelSlot(SlotColumn::Arrangement, LevelF, SponActvete, engine().store());
  showLevelSlot(level, s);
  if (LevelF == 1 && s.slot == 1) engine().log().line("LevelF1");
  if (LevelF != aheadFor_) {
    aheadFor_ = LevelF;
    bakeNextArrangementAhead();
  }
}

void LevelManeger::bakeNextArrangementAhead() {
  auto* navigation = engine().service<NavigationQueries>();
  // Level 20 is the last; a win records and advances nothing past it.
  if (!navigation || LevelF < 0 || LevelF > 18 || level.size() < 10) return;
  const LevelSlot next = levelSlotOnceReached(SlotColumn::Arrangement, LevelF + 1, SponActvete);
  if (next.slot < 0) return;
  // Switched as showLevelSlot() will switch them.
  std::array<Object*, 10> on{}, off{};
  size_t ons = 0, offs = 0;
  for (size_t i = 0; i < 10; ++i) {
    if (static_cast<int>(i) == next.slot) on[ons++] = level[i].get();
    else if (next.hideOthers) off[offs++] = level[i].get();
  }
  navigation->bakeAhead({on.data(), ons}, {off.data(), offs});
}

}  // namespace ovr
