// The wreck of a shot car. From the frame its health bar is empty: the tyres
// and their rests are hidden, the fire shows, the body turns black, the damage
// sound restarts whenever its spacing has passed, and the car is removed 15
// seconds after that first frame (asked again every frame, which never moves
// the removal later). The change is one-way.
#pragma once

#include "enemies/HealthEnemeis.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace ovr {

class DamegeCar : public Component {
 public:
  static constexpr float kRemovedAfter = 15;

  Ref<HealthEnemeis> Destroy;
  Ref<Object> Trir, Trirest;
  Ref<MeshRenderer> Color;
  ovr::Color Black{0.05f, 0.05f, 0.05f, 1};
  Ref<Object> FierDamege;
  Ref<AudioSource> AudoiDamege;
  float time = 0;
  float tiemEnd = 0;

  void onAlive() override { Destroy = getComponent<HealthEnemeis>(); }
  void onFrame() override;
};

}  // namespace ovr
