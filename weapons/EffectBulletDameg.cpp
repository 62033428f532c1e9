/*
 * Delegates to the shared rate limiter, passing this component's own time and tiemEnd.
 */
#include "weapons/EffectBulletDameg.h"

#include "weapons/rate_limited_sound.h"

namespace ovr {

void EffectBulletDameg::PlayShot() { startRateLimited(engine(), sourrce, time, tiemEnd, Clip); }

}  // namespace ovr
