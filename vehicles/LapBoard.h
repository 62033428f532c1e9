// Shows the race's laps and the checkpoint due next on a text, every frame:
// "Lap 2  Checkpoint 3/4".
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "platform/vehicles.h"

namespace ovr {

class LapBoard : public Component {
 public:
  Ref<RaceCheckpoints> race;
  Ref<Text> text;

  void onFrame() override;

 private:
  int shownLaps_ = -1, shownNext_ = -1;
};

}  // namespace ovr
