#include "weapons/FierOneGun.h"

#include "platform/engine.h"
#include "weapons/SuondEffcetGun.h"
#include "weapons/Turrets1.h"
#include "weapons/buttenFier.h"
#include "weapons/fire_points.h"
#include "weapons/gun_heat.h"

namespace ovr {

void FierOneGun::onAlive() { createFirePoints(*this, pointfier, pointfier1); }

void FierOneGun::onFirstFrame() { m_floatSliderGunFier = engine().store().getFloat(kHeatRateKey); }

void FierOneGun::onFrame() {
  Engine& e = engine();
  const float dt = e.time().deltaTime;
  SmokHotgun = Turrets1::m_somkFier;
  follow(*pointfier, *RecastSpanw[0]);
  m_f = m_floatSliderGunFier;
  ma_floatSliderGunFier = floatSliderGunFier;

  // Bullets, heat and spin go by frames: a held button waits with the game.
  if (e.time().stopped()) {
    SuondEffcetGun::EffectFier = false;
    return;
  }

  if (clampHeat(floatSliderGunFier, SmokHotgun)) fiercliack = false;

  // Only the on-screen button fires this gun; the key Q is the main gun's.
  if (!buttenFier::FireButten) {
    SuondEffcetGun::EffectFier = false;
    SpeedGanRotet = clampSpin(SpeedGanRotet - kSpinSlowPerFrame);
    floatSliderGunFier -= kCoolingPerFrame;
    return;
  }
  floatSliderGunFier += heatRate(e, m_floatSliderGunFier) * dt;
  timeBuller = dt;
  MozutFier->play();
  const Transform& point = pointfier->transform();
  for (int pass = 0; pass < 2; ++pass) {
    SuondEffcetGun::EffectFier = true;
    primitive = e.spawn(*Bullet, point.position(), point.rotation());
  }
}

}  // namespace ovr
