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
#include "flow/ShopOffer.h"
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
  // Each with its value in a fresh process: the wallet starts at 500, all else at 0, false or none.
  r.global("Cash.CashF", &Cash::CashF, 500.0f);
  r.global("LevelManeger.LevelF", &LevelManeger::LevelF, 0);
  r.global("LevelManeger.SponActvete", &LevelManeger::SponActvete, 0);
  r.global("Scoar.s_Scoer", &Scoar::s_Scoer, 0);
  r.global("Scoar.Scoer", &Scoar::Scoer, 0);
  r.global("Scoar.m_Score", &Scoar::m_Score, 0);
  r.global("PUES.PUSE", &PUES::PUSE, false);
  r.global("manegerComvrs.sceneManager", &manegerComvrs::sceneManager, std::string());
  r.global("playerLevel.NumberPlayer", &playerLevel::NumberPlayer, 0);
  r.global("haethEnemeyLevel.m_heathEnemy", &haethEnemeyLevel::m_heathEnemy, 0.0f);
  r.global("ADDWheel.NextWheel", &ADDWheel::NextWheel, 0);
  r.global("ADDWheel.Paner", &ADDWheel::Paner, 0.0f);
  r.global("CantrollGun.numbreGun", &CantrollGun::numbreGun, 0);
  r.global("CantrollGun.numbreGunChange", &CantrollGun::numbreGunChange, 0);
  r.global("HealthEnemeis.AddDamge", &HealthEnemeis::AddDamge, 0.0f);
  r.global("BulletPlayer.AddDamge", &BulletPlayer::AddDamge, 0.0f);
  r.global("FierGan.m_floatSliderGunFier", &FierGan::m_floatSliderGunFier, 0.0f);
  r.global("FierGan.ma_floatSliderGunFier", &FierGan::ma_floatSliderGunFier, 0.0f);
  r.global("FierOneGun.m_floatSliderGunFier", &FierOneGun::m_floatSliderGunFier, 0.0f);
  r.global("FierOneGun.ma_floatSliderGunFier", &FierOneGun::ma_floatSliderGunFier, 0.0f);
  r.global("buttenFier.FireButten", &buttenFier::FireButten, false);
  r.global("SuondEffcetGun.EffectFier", &SuondEffcetGun::EffectFier, false);
  r.global("EffectBulletDameg.EffectFier", &EffectBulletDameg::EffectFier, false);
  r.global("Herth.m_Haelth", &Herth::m_Haelth, 0.0f);
  r.global("HealDamege.DownHael", &HealDamege::DownHael, 0.0f);
  r.global("shootEnemy.fiercliack", &shootEnemy::fiercliack, false);
  r.global("Spwn.ContEnemis", &Spwn::ContEnemis, 0);
  r.global("Turrets1.m_somkFier", &Turrets1::m_somkFier);
  r.global("moveCamer.currentX", &moveCamer::currentX, 0.0f);
  r.global("CameraCantrool.CamreaTach", &CameraCantrool::CamreaTach, false);
  r.global("CantrollMobeli.Up", &CantrollMobeli::Up, 0.0f);
  r.global("CantrollMobeli.Lift", &CantrollMobeli::Lift, 0.0f);
  r.global("ShopOffer.OpenShop", &ShopOffer::OpenShop, false);
  r.global("ADbanrScript.Instance", &ADbanrScript::instance);
  r.global("AdsManager.instance", &AdsManager::instance);
}

}  // namespace ovr
