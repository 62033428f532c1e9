// The strikes of a zombie's attack: while its animator plays the attack
// ("ZombeiAttack"), the attack volume is switched on for the last `strikeTime`
// seconds of every `period`, so each blow enters the player's trigger anew.
// Outside the attack the volume stays off. Each blow is heard on `Sound`.
#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class ZombieStrike : public Component {
 public:
  Ref<AnimationController> Anim;  // the zombie's animator
  Ref<Collider> Volume;           // the attack volume
  float period = 1;               // seconds from blow to blow
  float strikeTime = 0.25f;       // seconds the volume is on per blow
  Ref<AudioSource> Sound;         // the swipe heard at each blow; none: silent

  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool attacking_ = false;
  float attackStart_ = 0;
};

}  // namespace ovr
