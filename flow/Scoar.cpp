#include "flow/Scoar.h"

#include <string>

#include "flow/LevelManeger.h"
#include "flow/level_keys.h"
#include "platform/engine.h"

namespace ovr {

void Scoar::onAlive() { FinshLevel->setActive(false); }

void Scoar::onFirstFrame() {
  m_Score = 0;
  text = object().getComponentInChildren<Text>();
  level = true;
}

void Scoar::onFrame() {
  Scoer = s_Scoer;
  if (Scoer != shownTarget_ || m_Score != shownKills_) {
    text->setText(std::to_string(Scoer) + "/" + std::to_string(m_Score));
    shownTarget_ = Scoer;
    shownKills_ = m_Score;
  }
  // At or past the target: two kills in one frame may step over it.
  if (m_Score >= Scoer) {
    FinshLevel->setActive(true);
    recordCompletion();
  }
}

void Scoar::recordCompletion() {
  int i = LevelManeger::LevelF;
  // Level 20 has no next level to unlock and records nothing.
  if (!level || i < 0 || i > 18) return;
  LevelManeger::LevelF = i + 1;
  engine().store().setInt(levelKey(i + 1), i + 1);
  level = false;
}

}  // namespace ovr
