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
}

void LevelSummary::onFrame() {
  if (Scoar::m_Score == shownKills_ && Cash::CashF == shownCash_) return;
  shownKills_ = Scoar::m_Score;
  shownCash_ = Cash::CashF;
  Kills->setText("Kills " + std::to_string(shownKills_));
  Earned->setText("Cash earned $" + formatNumber(shownCash_ - startCash_));
}

}  // namespace ovr
