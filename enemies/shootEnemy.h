// A soldier's gun on the soldiers' common fire switch: while the switch is on
// it shows its muzzle effect and places an impact pair a frame where its rays hit.
#pragma once

#include "enemies/enemy_gun.h"

namespace ovr {

class shootEnemy : public EnemyGun {
 public:
  // One value for every soldier: whatever was written last in the frame.
  static inline bool fiercliack = false;

  void onFrame() override;

  void FierGunOn() { fiercliack = true; }
  void StopGunGun() { fiercliack = false; }
};

}  // namespace ovr
