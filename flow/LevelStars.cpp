#include "flow/LevelStars.h"

#include "enemies/Herth.h"
#include "flow/LevelManeger.h"
#include "flow/level_stars.h"
#include "platform/engine.h"

namespace ovr {

void LevelStars::onFirstFrame() { level_ = LevelManeger::LevelF + 1; }

void LevelStars::onFrame() {
  // The car sets its health on its first frame: the first health seen is the start.
  if (startHealth_ <= 0 && Herth::m_Haelth > 0) startHealth_ = Herth::m_Haelth;
  if (earned > 0 || !Panel || !Panel->activeInHierarchy()) return;
  earned = starsFor(Herth::m_Haelth, startHealth_);
  recordStars(engine().store(), engine().log(), level_, earned);
  if (Stars) Stars->setText(std::string(starsText(earned)));
}

}  // namespace ovr
