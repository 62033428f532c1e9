// The damage of the player's bullet: when its contact with a body tagged
// "Enemy" begins, that enemy's health drops by 1 plus the bought bonus.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class BulletPlayer : public Component {
 public:
  // The bonus from the damage upgrade, as stored under "Bulletfier211".
  static inline float AddDamge = 0;
  // A hit's damage before the bought bonus.
  static constexpr float kBaseDamage = 1;

  void onFrame() override;
  void onContactBegin(const Contact& contact) override;
};

}  // namespace ovr
