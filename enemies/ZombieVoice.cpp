/*
 * Plays a groan once the game clock reaches the drawn time, then draws the next time from that
 * moment.
 */
#include "enemies/ZombieVoice.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/random.h"

namespace ovr {

void ZombieVoice::onFirstFrame() { drawNext(); }

void ZombieVoice::drawNext() {
  // Sorted, so gaps entered in reverse still give an ordered range.
  const float lo = std::min(minGap, maxGap), hi = std::max(minGap, maxGap);
  next_ = engine().time().time + engine().random().range(lo, hi);
}

void ZombieVoice::onFrame() {
  if (engine().time().time < next_) return;
  Voice->playOneShot("zombie");
  drawNext();
}

}  // namespace ovr
