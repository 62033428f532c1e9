// An automatic turret: takes the first enemy that stays in its trigger volume,
// turns its head towards it and, at its reload interval, fires (sound, muzzle
// flash, the "isFiring" animation) while the ray from its muzzle sees an enemy.
// The shot itself deals no damage.
#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class TurretController : public Component {
 public:
  Ref<Object> target;
  Ref<Object> aim;   // turned towards the target, yaw only
  Ref<Object> head;  // the turning part
  float reloadTime = 1;
  float turnSpeed = 5;
  float firePauseTime = 0.25f;
  float range = 3;  // length of the line-of-sight ray
  List<Ref<Object>> muzzelPos;
  bool canSee = false;
  Ref<Object> muzzleFlash;
  std::string fireSound;
  int randomMuzzel = 0;

  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void aimAndFire();
  void track();
  void fire();

  float nextFireTime = 0;
  float nextMoveTime = 0;
  Ref<AnimationController> animT;
  Ref<AudioSource> audioS;
};

}  // namespace ovr
