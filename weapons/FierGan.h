// The player's main machine gun: while the fire button (or the key Q) is held
// it spawns its bullet at both fire points twice a frame, spins its barrels,
// flashes its muzzles and heats; at full heat the mount's smoke rises until
// the gun has cooled to 70. Heat never stops the gun from firing.
#pragma once

#include <string>

#include "weapons/MachineGunFields.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace ovr {

class FierGan : public MachineGunFields {
 public:
  // Heat per second of firing, loaded from "Hotafier211" on the first frame.
  static inline float m_floatSliderGunFier = 0;
  // The heat of the gun that ran last, for the mount's heat slider.
  static inline float ma_floatSliderGunFier = 0;

  List<Ref<Object>> EffectsFire;
  Ref<ParticleEffect> EffectsFiremoz0, EffectsFiremoz1;
  // Shown while a single-muzzle gun fires.
  Ref<Object> BulletFierGun;
  bool RotetGun = false;
  bool OneShotGun = false;

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;
  void rottetGun() { fiercliack = true; }
  void StoprottetGun() { fiercliack = false; }

 private:
  void fire(float dt);
  float Endtime = 0;
};

}  // namespace ovr
