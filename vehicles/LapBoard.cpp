#include "vehicles/LapBoard.h"

#include <algorithm>
#include <string>

namespace ovr {

void LapBoard::onFrame() {
  const int done = race->laps(), next = race->nextCheckpoint();
  // The text changes only when the race does: no new string on other frames.
  if (done == shownLaps_ && next == shownNext_) return;
  shownLaps_ = done;
  shownNext_ = next;
  const int lap = laps > 0 ? std::min(done + 1, laps) : done + 1;
  const std::string lapLine = "Lap " + std::to_string(lap) + (laps > 0 ? "/" + std::to_string(laps) : "");
  const std::string checkpointLine =
      "Checkpoint " + std::to_string(next + 1) + "/" + std::to_string(race->checkpoints.size());
  // Two short lines fit the strings' own room: a checkpoint passed allocates nothing.
  if (checkpointText) {
    text->setText(lapLine);
    checkpointText->setText(checkpointLine);
  } else {
    text->setText(lapLine + "  " + checkpointLine);
  }
}

}  // namespace ovr
