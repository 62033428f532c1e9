#include "weapons/FierGan.h"

#include "platform/engine.h"
#include "weapons/SuondEffcetGun.h"
#include "weapons/Turrets1.h"
#include "weapons/buttenFier.h"
#include "weapons/fire_points.h"
#include "weapons/gun_heat.h"

namespace ovr {

// The points must exist before the first onFrame, which dereferences both.
void FierGan::onAlive() { createFirePoints(*this, pointfier, pointfier1); }

void FierGan::onFirstFrame() { m_floatSliderGunFier = engine().store().getFloat(kHeatRateKey); }

void FierGan::onFrame() {
  Engine& e = engine();
  const float dt = e.time().deltaTime;
  SmokHotgun = Turrets1::m_somkFier;
  EffectsFire[0]->transform().setPosition(pointFier[0]->transform().position());
  EffectsFire[1]->transform().setPosition(pointFier[1]->transform().position());
  follow(*pointfier, *RecastSpanw[0]);
  follow(*pointfier1, *RecastSpanw[1]);
  m_f = m_floatSliderGunFier;
  ma_floatSliderGunFier = floatSliderGunFier;

  // The gun's rate, heat and spin are counted in frames: a held trigger waits with the game.
  if (e.time().stopped()) {
    SuondEffcetGun::EffectFier = false;
    return;
  }

  if (clampHeat(floatSliderGunFier, SmokHotgun)) fiercliack = false;

  const Input& in = e.input();
  if (in.keyDown(Key) && e.time().time > time + Endtime) {
    fiercliack = true;
    Endtime = e.time().time;
  } else if (in.keyUp(Key)) {
    fiercliack = false;
  }

  if (buttenFier::FireButten || in.key(ovr::Key::Q)) {
    fire(dt);
  } else {
    SuondEffcetGun::EffectFier = false;
    if (OneShotGun) BulletFierGun->setActive(false);
  }

  if (!fiercliack) {
    SpeedGanRotet -= kSpinSlowPerFrame;
    floatSliderGunFier -= kCoolingPerFrame;
    SpeedGanRotet = clampSpin(SpeedGanRotet);
  }
}

void FierGan::fire(float dt) {
  Engine& e = engine();
  floatSliderGunFier += heatRate(e, m_floatSliderGunFier) * dt;
  timeBuller = dt;
  // RotetGun keeps the barrels still, but the spin speed below goes on rising.
  if (!RotetGun) {
    // A single-barrel gun turns its one barrel in both passes: twice the speed.
    for (size_t i = 0; i < 2; ++i)
      gan[OneShotGun ? 0 : i]->transform().rotate(Vec3::forward(), SpeedGanRotet * dt, Space::Self);
  }
  SpeedGanRotet += kSpinGainPerFrame;
  EffectsFiremoz0->play();
  if (!OneShotGun) EffectsFiremoz1->play();
  // The bullet rate follows the frame rate: two passes every frame.
  for (int pass = 0; pass < 2; ++pass) {
    // At 60 frames per second this makes 120 bullets a second for one muzzle and 240 for two. The
    // handles keep only the last pass's bullets.
    SuondEffcetGun::EffectFier = true;
    const Transform& first = pointfier->transform();
    if (OneShotGun) {
      BulletFierGun->setActive(true);
      primitive = e.spawn(*Bullet, first.position(), first.rotation());
    } else {
      const Transform& second = pointfier1->transform();
      primitive = e.spawn(*Bullet, first.position(), first.rotation());
      primitive1 = e.spawn(*Bullet, second.position(), second.rotation());
    }
  }
}

}  // namespace ovr
