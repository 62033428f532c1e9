// The level's wave spawner: from 3 seconds of game time on it creates one
// enemy at a time, a random template at a random spawn point, `time` seconds
// apart, until the wave spawners of the level have created as many enemies as
// the level's kill target. All wave spawners share the one count.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class Spwn : public Component {
 public:
  // Game time from which the spawners may start.
  static constexpr float kStartTime = 3;
  // The copies of each enemy template built when the level starts: a crowd's worth.
  static constexpr int kPreparedCopies = 40;

  // Enemies created by the level's wave spawners.
  static inline int ContEnemis = 0;

  List<Ref<Object>> Enemis;  // the enemy templates
  List<Ref<Object>> Point;   // the spawn points
  bool StartEnemeis = false;
  float time = 0;    // seconds between two enemies
  float m_time = 0;  // game time of the last enemy created

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void create(float now);
};

}  // namespace ovr
