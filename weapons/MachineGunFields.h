// The designer fields both player machine guns share: muzzle markers, the
// bullet template, the heat gauge and the trigger-held flag. FierGan and
// FierOneGun add their own effects on top.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class MachineGunFields : public Component {
 public:
  float BulletDistens = 0;
  // Muzzle markers: elements 0 and 1 place the two fire points.
  List<Ref<Object>> RecastSpanw;
  Ref<Object> BulletMove;
  List<Ref<Object>> BulletHole, BulletHole2, BulletHoleSolder;
  Ref<Object> OdgectHit;
  // The barrels that spin (only element 0 on a single-muzzle gun).
  List<Ref<Object>> gan;
  float SpeedGanRotet = 0;  // degrees per second
  List<Ref<Object>> pointFier;
  Ref<Object> Bullet;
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
};

}  // namespace ovr
