// A single-muzzle player gun: the heat gauge of FierGan, two bullets a frame
// from one fire point while the fire button is held, no barrel spin and no
// keyboard trigger.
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

class FierOneGun : public MachineGunFields {
 public:
  static inline float m_floatSliderGunFier = 0;
  static inline float ma_floatSliderGunFier = 0;

  Ref<ParticleEffect> MozutFier;

  void onAlive() override;
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace ovr
