#include "flow/ModeRecord.h"

#include "flow/mode_records.h"
#include "platform/engine.h"

namespace ovr {

// The menu is built afresh whenever it is shown, so the line is written once.
void ModeRecord::onFirstFrame() {
  Text* line = Line.get();
  if (!line) return;
  const float best = bestTime(engine().store(), Key);
  line->setText(best > 0 ? Caption + " best " + clockText(best) : Caption + ": not won yet");
}

}  // namespace ovr
