#include "weapons/SuondEffcetGun.h"

#include "weapons/rate_limited_sound.h"

namespace ovr {

void SuondEffcetGun::onFrame() {
  if (EffectFier) PlayShot();
  if (fireGan) PlayShotFierGun();
}

void SuondEffcetGun::PlayShot() { startRateLimited(engine(), sourrce, time, tiemEnd, Clip); }

void SuondEffcetGun::PlayShotFierGun() {
  // The fire gun shares the shot's spacing: it sounds with the shot sound that started in this frame.
  if (tiemEnd == engine().time().time && tiemEnd > 0) sourrceFierGun->play();
}

}  // namespace ovr
