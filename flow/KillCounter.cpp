/*
 * Compares the two Scoar statics with the values last shown, rewrites the labels on a change, then
 * times the objective out.
 */
#include "flow/KillCounter.h"

#include <string>

#include "flow/Scoar.h"
#include "platform/engine.h"

namespace ovr {

void KillCounter::onFirstFrame() { shownFor_ = 0; }

void KillCounter::onFrame() {
  // Both shown values start at -1, so the first frame writes the labels even at 0 / 0.
  if (shownKills_ != Scoar::m_Score || shownTarget_ != Scoar::Scoer) {
    shownKills_ = Scoar::m_Score;
    shownTarget_ = Scoar::Scoer;
    text->setText("Kills " + std::to_string(shownKills_) + " / " + std::to_string(shownTarget_));
    if (Objective) Objective->setText("Kill " + std::to_string(shownTarget_) + " zombies");
  }
  if (!Objective) return;
  // Game time, so a paused level keeps the objective up.
  shownFor_ += engine().time().deltaTime;
  Objective->object().setActive(shownFor_ < objectiveSeconds);
}

}  // namespace ovr
