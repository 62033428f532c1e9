// The completion panel's summary: the kills of the level and the cash earned
// since the level began ("Kills 5", "Cash earned $500"). It sits beside the
// panel, not on it, so it sees the wallet as the level began.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class LevelSummary : public Component {
 public:
  Ref<Text> Kills;
  Ref<Text> Earned;

  void onAlive() override;
  void onFrame() override;

 private:
  float startCash_ = 0, shownCash_ = -1;
  int shownKills_ = -1;
  static constexpr size_t kLineRoom = 48;
  std::string line_;  // the line being written, reused
};

}  // namespace ovr
