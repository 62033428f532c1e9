// A zombie: after a ten-frame wait it walks after the object tagged "Player"
// over the navigation mesh, stands and attacks while it touches the player,
// and when its health bar is empty counts the kill, pays 100 and is removed.
// The damage to the player comes from the zombie's attack volume, not from here.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class HealthEnemeis;

class MoveZombei : public Component {
 public:
  static constexpr float kWaitFrames = 10;
  static constexpr float kKillCash = 100;
  static constexpr float kTouching = 2;

  Ref<Object> PlayEnemy;  // the player, found again every frame
  Ref<NavAgent> Agent;
  Ref<AnimationController> Anim;
  float Stop = 0;     // 2 while touching the player
  float StopDIS = 0;  // the zombie chases only while this is 0
  float time = 0;     // frames since it came alive or last touched the player
  bool Damege = false;  // the kill is still to be counted
  Ref<Object> Bady, Bad2y;
  Ref<Object> Effect;
  Ref<Object> EffectAttack;
  Ref<Collider> collider;
  bool Attack = false;  // keep `collider` switched on while touching

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const Contact& contact) override;
  void onContactEnd(const Contact& contact) override;

 private:
  void chase();
  void die();
  Ref<HealthEnemeis> health_;
};

}  // namespace ovr
