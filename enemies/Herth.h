// The player's health: enemy bullets, zombie and boss-zombie attack volumes
// entering the player's trigger volume take 1, 50 and 200. It shows the health
// on a slider, flashes blood on zombie hits, keeps a blood overlay from 250
// down, switches the defeat objects at 0 and raises the hurt-sound flag.
#pragma once

#include "platform/component.h"
#include "platform/list.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class Herth : public Component {
 public:
  static constexpr float kLowHealth = 250;

  // The player's health, for the car's display.
  static inline float m_Haelth = 0;

  float Haelth = 0;  // no lower bound
  Ref<Slider> HaelthSliedr;
  // 0: shown at defeat, 1: hidden at defeat, 2: hidden at start and shown at defeat.
  List<Ref<Object>> Damege;
  // 0: the hit flash, 1: the low-health overlay.
  List<Ref<Image>> EffcetBlood;
  float time = 0;  // period of the hit-flash reset
  float Endtime = 0;

  void onFirstFrame() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void flash();
};

}  // namespace ovr
