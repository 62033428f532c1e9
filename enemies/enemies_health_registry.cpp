#include "enemies/enemies_health_registry.h"

#include "enemies/Dameg.h"
#include "enemies/Destro.h"
#include "enemies/Dmon.h"
#include "enemies/DstroeEffcet.h"
#include "enemies/HaethEnemeyBrg.h"
#include "enemies/HealDamege.h"
#include "enemies/HealthEnemeis.h"
#include "enemies/HealthEnemy.h"
#include "enemies/HealthSolder.h"
#include "enemies/Herth.h"
#include "platform/registry.h"

namespace ovr {

void registerEnemiesHealth(Registry& r) {
  r.add<HealthEnemeis>("HealthEnemeis")
      .field("health", &HealthEnemeis::health, ranges::nonNegative)
      .field("MaxHeath", &HealthEnemeis::MaxHeath, ranges::nonNegative)
      .field("HealthImge", &HealthEnemeis::HealthImge)
      .field("EffectFier", &HealthEnemeis::EffectFier)
      .field("time", &HealthEnemeis::time, ranges::nonNegative)
      .field("tiemEnd", &HealthEnemeis::tiemEnd, ranges::nonNegative)
      .field("sourrce", &HealthEnemeis::sourrce)
      .field("collider", &HealthEnemeis::collider)
      .field("DamgeShotFier", &HealthEnemeis::DamgeShotFier)
      .op("Hir", &HealthEnemeis::Hir)
      .op("PlaySounad", &HealthEnemeis::PlaySounad)
      .op("StopPlaySounad", &HealthEnemeis::StopPlaySounad)
      .op("StopCollider", &HealthEnemeis::StopCollider)
      .op("GOCollider", &HealthEnemeis::GOCollider)
      .op("PlayShot", &HealthEnemeis::PlayShot);
  r.add<HealthEnemy>("HealthEnemy")
      .field("Effect", &HealthEnemy::Effect)
      .field("materiale", &HealthEnemy::materiale)
      .field("Black", &HealthEnemy::Black)
      .field("healthEnemeid", &HealthEnemy::healthEnemeid);
  r.add<HealthSolder>("HealthSolder").field("HealthSolderF", &HealthSolder::HealthSolderF, ranges::nonNegative).field("DieF", &HealthSolder::DieF);
  r.add<HaethEnemeyBrg>("HaethEnemeyBrg")
      .field("Health", &HaethEnemeyBrg::Health, ranges::nonNegative)
      .field("EffrctFerr", &HaethEnemeyBrg::EffrctFerr)
      .op("Damege", &HaethEnemeyBrg::Damege);
  r.add<Dameg>("Dameg").field("Destroy", &Dameg::Destroy, ranges::any);
  r.add<Destro>("Destro").field("Damege", &Destro::Damege, ranges::nonNegative);
  r.add<DstroeEffcet>("DstroeEffcet");
  r.add<Dmon>("Dmon").field("Dwon", &Dmon::Dwon, ranges::any).field("tag", &Dmon::tag);
  r.add<Herth>("Herth")
      .field("Haelth", &Herth::Haelth, ranges::nonNegative)
      .field("HaelthSliedr", &Herth::HaelthSliedr)
      .field("Damege", &Herth::Damege)
      .field("EffcetBlood", &Herth::EffcetBlood)
      .field("time", &Herth::time, ranges::nonNegative)
      .field("Endtime", &Herth::Endtime, ranges::nonNegative);
  r.add<HealDamege>("HealDamege").field("Bady", &HealDamege::Bady);
}

}  // namespace ovr
