// A level's own wave, beside the wave spawners of its group: from `start`
// seconds of game time it creates `count` enemies, a random template at a
// random point, `time` seconds apart, and gives each `health` in place of the
// level's enemy health (the bar shows it full). Its enemies are part of the
// level's kill target: each one counts among the enemies the wave spawners
// have created, so the group creates that many fewer and the level grows no
// longer, only tougher. It stops early when the count reaches the target. The
// level dressing shows it in its one level.
#pragma once

#include "enemies/HealthEnemeis.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class LevelWave : public Component {
 public:
  List<Ref<Object>> Enemis;  // the enemy templates
  List<Ref<Object>> Point;   // the spawn points
  int count = 0;             // enemies this wave creates
  float time = 1;            // seconds between two of them
  float start = 3;           // game time of the first
  float health = 0;          // each one's health; 0 keeps the level's

  int created() const { return created_; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  int created_ = 0;
  float last_ = 0;
  // The last one created: its health starts from the level's on its first
  // frame, so the wave's is given on the frame after.
  Ref<HealthEnemeis> pending_;
};

}  // namespace ovr
