// A soldier's gun with a fire switch of its own, for a squad that fires apart from the others.
#pragma once

#include "enemies/enemy_gun.h"

namespace ovr {

class GunSwa : public EnemyGun {
 public:
  bool fiercliack = false;

  void onFrame() override;

  void FierGunOn() { fiercliack = true; }
  void StopGunGun() { fiercliack = false; }
};

}  // namespace ovr
