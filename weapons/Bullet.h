// A spawned shot: one unit forward per frame with a small jitter along its up
// axis, gone 4 seconds after its first frame, probing sideways with a ray
// every frame. Damage is dealt by BulletPlayer and by the enemy's own health.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class Herth;
class HealthEnemy;
class HealthEnemeis;

class Bullet : public Component {
 public:
  static constexpr float kLifetime = 4;

  Ref<Herth> Damege;  // the player's health, looked up on the first frame
  Ref<Object> EffectGamegeBullet;
  Ref<HealthEnemy> Destroe;
  Vec3 LastPos;
  Ref<HealthEnemeis> headShoot;  // the enemy last damaged through damge()
  Ref<Object> forwardBullet;
  Ref<Rigidbody> Rg;

  void onFirstFrame() override;
  void onFrame() override;
  // Takes 1 from the enemy that the last sideways ray hit.
  void damge();

 private:
  // What the sideways ray hit last frame; a handle, since the object may be gone since.
  Ref<Object> hit_;
};

}  // namespace ovr
