// The player's main machine gun: while the fire button (or the key Q) is held
// it spawns its bullet at both fire points twice a frame, spins its barrels,
// flashes its muzzles and heats; at full heat the mount's smoke rises until
// the gun has cooled to 70. Heat never stops the gun from firing.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace ovr {

class FierGan : public Component {
 public:
  // Heat per second of firing, loaded from "Hotafier211" on the first frame.
  static inline float m_floatSliderGunFier = 0;
  // The heat of the gun that ran last, for the mount's heat slider.
  static inline float ma_floatSliderGunFier = 0;

  float BulletDistens = 0;
  // Muzzle markers: elements 0 and 1 place the two fire points.
  List<Ref<Object>> RecastSpanw;
  Ref<Object> BulletMove;
  List<Ref<Object>> BulletHole, BulletHole2, BulletHoleSolder;
  Ref<Object> OdgectHit;
  // The barrels that spin (only element 0 on a single-muzzle gun).
  List<Ref<Object>> gan;
  float SpeedGanRotet = 0;  // degrees per second
  List<Ref<Object>> EffectsFire;
  Ref<ParticleEffect> EffectsFiremoz0, EffectsFiremoz1;
  List<Ref<Object>> pointFier;
  Ref<Object> Bullet;
  // Shown while a single-muzzle gun fires.
  Ref<Object> BulletFierGun;
  float timeBuller = 0;
  float speedBullet = 0;
  ovr::Key Key = ovr::Key::None;
  // Trigger held: while set the gun neither cools nor slows its barrels.
  bool fiercliack = false;
  std::string Target;
  // Least spacing between two presses of Key that raise fiercliack.
  float time = 0;
  Ref<Slider> sliderGunFaer;
  Ref<Object> slider;
  float floatSliderGunFier = 0;  // the heat, 0..100
  float m_f = 0;
  Ref<Object> SmokHotgun;
  Ref<Object> primitive, primitive1;
  Ref<Object> pontfaer2;
  Ref<Object> pointfier, pointfier1;
  Ref<Object> pointfier2;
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
