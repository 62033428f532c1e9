// The score: shows the kill target and the kills ("10/3"), and when the kills
// reach the target shows the completion panel and records the level as won,
// once per scene.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class Scoar : public Component {
 public:
  static inline int s_Scoer = 0;
  static inline int Scoer = 0;
  static inline int m_Score = 0;

  bool level = false;
  Ref<Text> text;
  Ref<Object> FinshLevel;

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;
  void ScoreDanege() { ++m_Score; }
  void ScoreDanege2() { ++m_Score; }

 private:
  void recordCompletion();
  int shownTarget_ = -1, shownKills_ = -1;
};

}  // namespace ovr
