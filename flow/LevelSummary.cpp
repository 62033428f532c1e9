#include "flow/LevelSummary.h"

#include <string>

#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "platform/engine.h"
#include "platform/number_format.h"

namespace ovr {

// The wallet as the level found it: stored cash when there is some (the wallet
// loads it on its own first frame), else what the process holds.
void LevelSummary::onAlive() {
  SettingsStore& store = engine().store();
  startCash_ = store.hasKey("CashF") ? store.getFloat("CashF") : Cash::CashF;
  // The lines change with every kill in play: their memory is taken now.
  line_.reserve(kLineRoom);
  if (Kills) Kills->reserveText(kLineRoom);
  if (Earned) Earned->reserveText(kLineRoom);
}

void LevelSummary::onFrame() {
  if (Scoar::m_Score == shownKills_ && Cash::CashF == shownCash_) return;
  shownKills_ = Scoar::m_Score;
  shownCash_ = Cash::CashF;
  line_.assign("Kills ").append(std::to_string(shownKills_));
  Kills->copyText(line_);
  line_.assign("Cash earned $").append(formatNumber(shownCash_ - startCash_));
  Earned->copyText(line_);
}

}  // namespace ovr
