// The sound of the player being hit: started at a limited rate in frames in
// which the player's health reports a hit.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class EffectBulletDameg : public Component {
 public:
  // Raised by the player's health on a hit and lowered by it after every frame.
  static inline bool EffectFier = false;

  Ref<AudioSource> sourrce;
  Ref<Object> GunPrefab;
  float time = 0;
  float tiemEnd = 0;

  void onFrame() override {
    if (EffectFier) PlayShot();
  }
  void PlayShot();
  void PlaySounad() { EffectFier = true; }
  void StopPlaySounad() { EffectFier = false; }

 private:
  std::string Clip;
};

}  // namespace ovr
