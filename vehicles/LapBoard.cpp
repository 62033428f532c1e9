#include "vehicles/LapBoard.h"

#include <string>

namespace ovr {

void LapBoard::onFrame() {
  const int laps = race->laps(), next = race->nextCheckpoint();
  // The text changes only when the race does: no new string on other frames.
  if (laps == shownLaps_ && next == shownNext_) return;
  shownLaps_ = laps;
  shownNext_ = next;
  text->setText("Lap " + std::to_string(laps + 1) + "  Checkpoint " + std::to_string(next + 1) + "/" +
                std::to_string(race->checkpoints.size()));
}

}  // namespace ovr
