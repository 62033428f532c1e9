#include "vehicles/RaceRecordLabel.h"

#include "platform/engine.h"
#include "vehicles/race_record.h"

namespace ovr {

void RaceRecordLabel::onFirstFrame() {
  const RaceRecord r = loadRaceRecord(engine().store(), engine().log());
  if (r.bestPlace == 0 && r.bestTime <= 0) {
    text->setText("Race best: none yet");
    return;
  }
  std::string line = "Race best:";
  if (r.bestPlace > 0) line += " " + placeName(r.bestPlace);
  if (r.bestTime > 0) line += (r.bestPlace > 0 ? " in " : " ") + raceClock(r.bestTime);
  text->setText(line);
}

}  // namespace ovr
