// A single-muzzle player gun: the heat gauge of FierGan, two bullets a frame
// from one fire point while the fire button is held, no barrel spin and no
// keyboard trigger.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace ovr {

class FierOneGun : public Component {
 public:
  static inline float m_floatSliderGunFier = 0;
  static inline float ma_floatSliderGunFier = 0;

  float BulletDistens = 0;
  List<Ref<Object>> RecastSpanw;
  Ref<Object> BulletMove;
  List<Ref<Object>> BulletHole, BulletHole2, BulletHoleSolder;
  Ref<Object> OdgectHit;
  List<Ref<Object>> gan;
  float SpeedGanRotet = 0;
  List<Ref<Object>> pointFier;
  Ref<Object> Bullet;
  float timeBuller = 0;
  float speedBullet = 0;
  ovr::Key Key = ovr::Key::None;
  bool fiercliack = false;
  std::string Target;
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
  Ref<ParticleEffect> MozutFier;

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
