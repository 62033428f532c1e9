// Shows the race's laps and the checkpoint due next on a text, every frame:
// "Lap 2  Checkpoint 3/4", or with a number of laps set, "Lap 2/3  Checkpoint 3/4"
// (the lap held at the last once they are all driven). With a checkpoint text
// the two halves go to a text each: "Lap 2/3" and "Checkpoint 3/4".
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
  int laps = 0;  // laps of the race; 0 counts on without end
  Ref<Text> checkpointText;

  void onFrame() override;

 private:
  int shownLaps_ = -1, shownNext_ = -1;
};

}  // namespace ovr
