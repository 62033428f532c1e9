// The gun-fire sound: started at a limited rate while any player gun fires.
// A fire gun also starts its own sound with each shot sound.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class SuondEffcetGun : public Component {
 public:
  // Set by the player guns in frames in which they fire.
  static inline bool EffectFier = false;

  Ref<AudioSource> sourrce;
  Ref<AudioSource> sourrceFierGun;
  bool fireGan = false;
  float time = 0;     // least spacing between two starts
  float tiemEnd = 0;  // game time of the last start

  void onFrame() override;
  void PlayShot();
  void PlayShotFierGun();
  void PlaySounad() {}
  void StopPlaySounad() {}

 private:
  std::string Clip;
};

}  // namespace ovr
