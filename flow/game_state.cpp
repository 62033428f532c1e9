#include "flow/game_state.h"

#include "ads/ADbanrScript.h"
#include "ads/AdsManager.h"
#include "cameras/CameraCantrool.h"
#include "cameras/moveCamer.h"
#include "enemies/HealDamege.h"
#include "enemies/HealthEnemeis.h"
#include "enemies/Herth.h"
#include "enemies/Spwn.h"
#include "enemies/shootEnemy.h"
#include "flow/Cash.h"
#include "flow/LevelManeger.h"
#include "flow/PUES.h"
#include "flow/Scoar.h"
#include "flow/haethEnemeyLevel.h"
#include "flow/manegerComvrs.h"
#include "flow/playerLevel.h"
#include "platform/registry.h"
#include "shop/ADDWheel.h"
#include "shop/CantrollGun.h"
#include "vehicles/CantrollMobeli.h"
#include "weapons/BulletPlayer.h"
#include "weapons/EffectBulletDameg.h"
#include "weapons/FierGan.h"
#include "weapons/FierOneGun.h"
#include "weapons/SuondEffcetGun.h"
#include "weapons/Turrets1.h"
#include "weapons/buttenFier.h"

namespace ovr {

void registerGlobals(Registry& r) {
  r.global("Cash.CashF", &Cash::CashF);
  r.global("LevelManeger.LevelF", &LevelManeger::LevelF);
  r.global("LevelManeger.SponActvete", &LevelManeger::SponActvete);
  r.global("Scoar.s_Scoer", &Scoar::s_Scoer);
  r.global("Scoar.Scoer", &Scoar::Scoer);
  r.global("Scoar.m_Score", &Scoar::m_Score);
  r.global("PUES.PUSE", &PUES::PUSE);
  r.global("manegerComvrs.sceneManager", &manegerComvrs::sceneManager);
  r.global("playerLevel.NumberPlayer", &playerLevel::NumberPlayer);
  r.global("haethEnemeyLevel.m_heathEnemy", &haethEnemeyLevel::m_heathEnemy);
  r.global("ADDWheel.NextWheel", &ADDWheel::NextWheel);
  r.global("ADDWheel.Paner", &ADDWheel::Paner);
  r.global("CantrollGun.numbreGun", &CantrollGun::numbreGun);
  r.global("CantrollGun.numbreGunChange", &CantrollGun::numbreGunChange);
  r.global("HealthEnemeis.AddDamge", &HealthEnemeis::AddDamge);
  r.global("BulletPlayer.AddDamge", &BulletPlayer::AddDamge);
  r.global("FierGan.m_floatSliderGunFier", &FierGan::m_floatSliderGunFier);
  r.global("FierGan.ma_floatSliderGunFier", &FierGan::ma_floatSliderGunFier);
  r.global("FierOneGun.m_floatSliderGunFier", &FierOneGun::m_floatSliderGunFier);
  r.global("FierOneGun.ma_floatSliderGunFier", &FierOneGun::ma_floatSliderGunFier);
  r.global("buttenFier.FireButten", &buttenFier::FireButten);
  r.global("SuondEffcetGun.EffectFier", &SuondEffcetGun::EffectFier);
  r.global("EffectBulletDameg.EffectFier", &EffectBulletDameg::EffectFier);
  r.global("Herth.m_Haelth", &Herth::m_Haelth);
  r.global("HealDamege.DownHael", &HealDamege::DownHael);
  r.global("shootEnemy.fiercliack", &shootEnemy::fiercliack);
  r.global("Spwn.ContEnemis", &Spwn::ContEnemis);
  r.global("Turrets1.m_somkFier", &Turrets1::m_somkFier);
  r.global("moveCamer.currentX", &moveCamer::currentX);
  r.global("CameraCantrool.CamreaTach", &CameraCantrool::CamreaTach);
  r.global("CantrollMobeli.Up", &CantrollMobeli::Up);
  r.global("CantrollMobeli.Lift", &CantrollMobeli::Lift);
  r.global("ADbanrScript.Instance", &ADbanrScript::instance);
  r.global("AdsManager.instance", &AdsManager::instance);
}

}  // namespace ovr
