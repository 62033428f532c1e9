// The gun mount on which the player's gun sits: it puts the gun model chosen
// in the shop (or taken into the levels) on its mount point once per change of
// choice, shows the gun's heat on a slider and publishes the overheat smoke
// that the guns switch on and off.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class Turrets1 : public Component {
 public:
  static constexpr int kGunCount = 4;

  // The smoke object of the mount, for the guns.
  static inline Ref<Object> m_somkFier{};

  List<Ref<Object>> TurFier;        // gun model templates by gun number 0..3
  List<Ref<Object>> DestryTurFier;  // the model on the mount, in its number's element
  Ref<Object> PositonTur;           // the mount point
  float numberTurFier = 0;
  bool lookInstn = true, lookInstn1 = true, lookInstn2 = true, lookInstn3 = true;
  Ref<Slider> slider;
  // Nothing reads it; kept per mount rather than as a process-wide value.
  float Sliedref = 0;
  Ref<Object> somkFier;
  float sellgun = 0;
  bool levelSceneGun = false;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool& mayMount(int gun);
  void mount(int gun);
};

}  // namespace ovr
