#include "weapons/weapons_registry.h"

#include "platform/registry.h"
#include "enemies/HealthEnemeis.h"
#include "enemies/HealthEnemy.h"
#include "enemies/Herth.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPlayer.h"
#include "weapons/EffectBulletDameg.h"
#include "weapons/PadFire.h"
#include "weapons/FierGan.h"
#include "weapons/GunTrigger.h"
#include "weapons/LauncherTrigger.h"
#include "weapons/FierOneGun.h"
#include "weapons/FierShoot.h"
#include "weapons/NewBehaviourScript.h"
#include "weapons/PulseSwitch.h"
#include "weapons/Rooket.h"
#include "weapons/RotetWopan.h"
#include "weapons/SuondEffcetGun.h"
#include "weapons/TurretController.h"
#include "weapons/Turrets1.h"
#include "weapons/buttenFier.h"
#include "weapons/moveGun.h"
#include "weapons/rangeGan.h"

namespace ovr {
namespace {

// The fields both player guns share, registered on the concrete class.
template <class T>
ClassBuilder<T>& gunFields(ClassBuilder<T>& b) {
  return b.field("BulletDistens", &T::BulletDistens, ranges::nonNegative)
      .field("RecastSpanw", &T::RecastSpanw)
      .field("BulletMove", &T::BulletMove)
      .field("BulletHole", &T::BulletHole)
      .field("BulletHole2", &T::BulletHole2)
      .field("BulletHoleSolder", &T::BulletHoleSolder)
      .field("OdgectHit", &T::OdgectHit)
      .field("gan", &T::gan)
      .field("SpeedGanRotet", &T::SpeedGanRotet, ranges::any)
      .field("pointFier", &T::pointFier)
      .field("Bullet", &T::Bullet)
      .field("timeBuller", &T::timeBuller, ranges::nonNegative)
      .field("speedBullet", &T::speedBullet, ranges::nonNegative)
      .field("Key", &T::Key)
      .field("fiercliack", &T::fiercliack)
      .field("Target", &T::Target)
      .field("time", &T::time, ranges::nonNegative)
      .field("sliderGunFaer", &T::sliderGunFaer)
      .field("slider", &T::slider)
      .field("floatSliderGunFier", &T::floatSliderGunFier, ranges::any)
      .field("m_f", &T::m_f, ranges::any)
      .field("SmokHotgun", &T::SmokHotgun)
      .field("primitive", &T::primitive)
      .field("primitive1", &T::primitive1)
      .field("pontfaer2", &T::pontfaer2)
      .field("pointfier", &T::pointfier)
      .field("pointfier1", &T::pointfier1)
      .field("pointfier2", &T::pointfier2);
}

template <class T>
ClassBuilder<T> seekerFields(Registry& r, const char* name) {
  using S = TargetSeekingGun;
  ClassBuilder<T> b = r.add<T>(name);
  b.field("RotetFer", static_cast<Ref<Object> T::*>(&S::RotetFer))
      .field("de", static_cast<float T::*>(&S::de), ranges::any)
      .field("bulletPrefab", static_cast<Ref<Object> T::*>(&S::bulletPrefab))
      .field("fireRate", static_cast<float T::*>(&S::fireRate), ranges::positive)
      .field("useLaser", static_cast<bool T::*>(&S::useLaser))
      .field("damageOverTime", static_cast<int T::*>(&S::damageOverTime), ranges::nonNegative)
      .field("slowAmount", static_cast<float T::*>(&S::slowAmount), ranges::unit)
      .field("lineRenderer", static_cast<Ref<LineRenderer> T::*>(&S::lineRenderer))
      .field("impactEffect", static_cast<Ref<ParticleEffect> T::*>(&S::impactEffect))
      .field("impactLight", static_cast<Ref<Light> T::*>(&S::impactLight))
      .field("enemyTag", static_cast<std::string T::*>(&S::enemyTag))
      .field("partToRotate", static_cast<Ref<Object> T::*>(&S::partToRotate))
      .field("turnSpeed", static_cast<float T::*>(&S::turnSpeed), ranges::nonNegative)
      .field("firePoint", static_cast<Ref<Object> T::*>(&S::firePoint))
      .op("UpdateTarget", static_cast<void (T::*)()>(&S::UpdateTarget));
  return b;
}

}  // namespace

void registerWeapons(Registry& r) {
  r.add<GunTrigger>("GunTrigger").field("mount", &GunTrigger::mount).op("pull", &GunTrigger::pull).op("letGo", &GunTrigger::letGo);
  r.add<LauncherTrigger>("LauncherTrigger")
      .field("launcher", &LauncherTrigger::launcher)
      .op("pull", &LauncherTrigger::pull)
      .op("letGo", &LauncherTrigger::letGo);
  r.add<buttenFier>("buttenFier")
      .field("FireButte1n", &buttenFier::FireButte1n)
      .op("fierStar", &buttenFier::fierStar)
      .op("fierStop", &buttenFier::fierStop);

  auto gun = r.add<FierGan>("FierGan");
  gunFields(gun)
      .field("EffectsFire", &FierGan::EffectsFire)
      .field("EffectsFiremoz0", &FierGan::EffectsFiremoz0)
      .field("EffectsFiremoz1", &FierGan::EffectsFiremoz1)
      .field("BulletFierGun", &FierGan::BulletFierGun)
      .field("RotetGun", &FierGan::RotetGun)
      .field("OneShotGun", &FierGan::OneShotGun)
      .op("rottetGun", &FierGan::rottetGun)
      .op("StoprottetGun", &FierGan::StoprottetGun);
  auto oneGun = r.add<FierOneGun>("FierOneGun");
  gunFields(oneGun).field("MozutFier", &FierOneGun::MozutFier);

  r.add<Bullet>("Bullet")
      .field("Damege", &Bullet::Damege)
      .field("EffectGamegeBullet", &Bullet::EffectGamegeBullet)
      .field("Destroe", &Bullet::Destroe)
      .field("LastPos", &Bullet::LastPos, ranges::any)
      .field("headShoot", &Bullet::headShoot)
      .field("forwardBullet", &Bullet::forwardBullet)
      .field("Rg", &Bullet::Rg)
      .op("damge", &Bullet::damge);
  r.add<BulletPlayer>("BulletPlayer");
  r.add<SuondEffcetGun>("SuondEffcetGun")
      .field("sourrce", &SuondEffcetGun::sourrce)
      .field("sourrceFierGun", &SuondEffcetGun::sourrceFierGun)
      .field("fireGan", &SuondEffcetGun::fireGan)
      .field("time", &SuondEffcetGun::time, ranges::nonNegative)
      .field("tiemEnd", &SuondEffcetGun::tiemEnd, ranges::nonNegative)
      .op("PlayShot", &SuondEffcetGun::PlayShot)
      .op("PlayShotFierGun", &SuondEffcetGun::PlayShotFierGun)
      .op("PlaySounad", &SuondEffcetGun::PlaySounad)
      .op("StopPlaySounad", &SuondEffcetGun::StopPlaySounad);
  r.add<PadFire>("PadFire").field("Trigger", &PadFire::Trigger);
  r.add<EffectBulletDameg>("EffectBulletDameg")
      .field("sourrce", &EffectBulletDameg::sourrce)
      .field("GunPrefab", &EffectBulletDameg::GunPrefab)
      .field("time", &EffectBulletDameg::time, ranges::nonNegative)
      .field("tiemEnd", &EffectBulletDameg::tiemEnd, ranges::nonNegative)
      .op("PlayShot", &EffectBulletDameg::PlayShot)
      .op("PlaySounad", &EffectBulletDameg::PlaySounad)
      .op("StopPlaySounad", &EffectBulletDameg::StopPlaySounad);
  r.add<FierShoot>("FierShoot").field("Fier", &FierShoot::Fier).field("point", &FierShoot::point);
  r.add<Rooket>("Rooket")
      .field("speed", &Rooket::speed, ranges::nonNegative)
      .field("Roket", &Rooket::Roket)
      .field("poitFier", &Rooket::poitFier);

  seekerFields<rangeGan>(r, "rangeGan").field("TU", &rangeGan::TU).field("rangeGun1", &rangeGan::rangeGun1, ranges::nonNegative);
  seekerFields<NewBehaviourScript>(r, "NewBehaviourScript")
      .field("range", &NewBehaviourScript::range, ranges::nonNegative)
      .field("rangeUpdate", &NewBehaviourScript::rangeUpdate, ranges::nonNegative);

  r.add<Turrets1>("Turrets1")
      .field("TurFier", &Turrets1::TurFier)
      .field("DestryTurFier", &Turrets1::DestryTurFier)
      .field("PositonTur", &Turrets1::PositonTur)
      .field("numberTurFier", &Turrets1::numberTurFier, ranges::nonNegative)
      .field("lookInstn", &Turrets1::lookInstn)
      .field("lookInstn1", &Turrets1::lookInstn1)
      .field("lookInstn2", &Turrets1::lookInstn2)
      .field("lookInstn3", &Turrets1::lookInstn3)
      .field("slider", &Turrets1::slider)
      .field("Sliedref", &Turrets1::Sliedref, ranges::any)
      .field("somkFier", &Turrets1::somkFier)
      .field("sellgun", &Turrets1::sellgun, ranges::any)
      .field("levelSceneGun", &Turrets1::levelSceneGun);
  r.add<TurretController>("TurretController")
      .field("target", &TurretController::target)
      .field("aim", &TurretController::aim)
      .field("head", &TurretController::head)
      .field("reloadTime", &TurretController::reloadTime, ranges::nonNegative)
      .field("turnSpeed", &TurretController::turnSpeed, ranges::any)
      .field("firePauseTime", &TurretController::firePauseTime, ranges::nonNegative)
      .field("range", &TurretController::range, ranges::nonNegative)
      .field("muzzelPos", &TurretController::muzzelPos)
      .field("canSee", &TurretController::canSee)
      .field("muzzleFlash", &TurretController::muzzleFlash)
      .field("fireSound", &TurretController::fireSound)
      .field("randomMuzzel", &TurretController::randomMuzzel, ranges::any);
  r.add<moveGun>("moveGun").field("Enemy", &moveGun::Enemy);
  r.add<PulseSwitch>("PulseSwitch")
      .field("Target", &PulseSwitch::Target)
      .field("onSeconds", &PulseSwitch::onSeconds, ranges::nonNegative)
      .field("offSeconds", &PulseSwitch::offSeconds, ranges::nonNegative);
  r.add<RotetWopan>("RotetWopan").field("Rotet", &RotetWopan::Rotet, ranges::any);
}

}  // namespace ovr
