// The level's labelled kill counter ("Kills 0 / 5") and its objective, shown
// for the level's first seconds ("Kill 5 zombies"). The score keeps its own
// label; this one says what the numbers are.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace ovr {

class KillCounter : public Component {
 public:
  Ref<Text> text;
  Ref<Text> Objective;
  float objectiveSeconds = 4;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  float shownFor_ = 0;
  int shownKills_ = -1, shownTarget_ = -1;
};

}  // namespace ovr
