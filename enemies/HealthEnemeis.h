// An enemy's health: starts from the level's enemy health, takes hits from
// bodies tagged "Bullet", shows itself on a filled bar and plays a rate-limited
// hit sound. It does not act on death: the enemy's own behaviour sees the bar
// empty (fill at or below 0) and carries out what a death means.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class HealthEnemeis : public Component {
 public:
  // Bonus damage per hit as bought in this run (the shop sets it; nothing loads it).
  static inline float AddDamge = 0;

  float health = 0;  // no lower bound
  float MaxHeath = 100;
  Ref<Image> HealthImge;
  bool EffectFier = false;  // a hit sound is due this frame
  float time = 0;           // least spacing between two hit sounds
  float tiemEnd = 0;
  Ref<AudioSource> sourrce;
  Ref<Collider> collider;
  bool DamgeShotFier = false;  // a "Bullet" body stays inside the trigger volume

  float Health() const { return health; }

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void Hir(float Damege) { health -= Damege; }
  void PlaySounad() { EffectFier = true; }
  void StopPlaySounad() { EffectFier = false; }
  void StopCollider() { collider->setColliderEnabled(false); }
  void GOCollider() { collider->setColliderEnabled(true); }
  void PlayShot();

 private:
  std::string Clip;
};

}  // namespace ovr
