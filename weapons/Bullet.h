// A spawned shot: one unit forward per frame with a small jitter along its up
// axis, gone 4 seconds after its first frame, probing sideways with a ray
// every frame. Damage is dealt by BulletPlayer and by the enemy's own health.
//
// Only damge() reads the probe, and nothing in play calls it, so the frame
// keeps the ray (where it starts, which way it points) and casts it when it
// is read: a read before the physics world moves on hits what a cast in the
// frame would have hit, and a crowd of bullets casts nothing.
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
  // The last frame's sideways ray, cast by damge(); none before the first frame.
  Vec3 probeFrom_, probeDir_;
  bool probeHeld_ = false;
};

}  // namespace ovr
