/*
 * Makes the health and damage components known to the registry under string names, tying data
 * members to fields and methods to operations through member pointers. The strings repeat the C++
 * spelling but are separate from it, so renaming a member leaves its registered name as it was.
 * Static members are not among the fields, since their address is a plain pointer and not a member
 * pointer.
 */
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
  // AddDamge is one value for the whole class and is not listed here; the private Clip and the
  // Health() getter are left out too.
  r.add<HealthEnemeis>("HealthEnemeis")
      .field("health", &HealthEnemeis::health)
      .field("MaxHeath", &HealthEnemeis::MaxHeath)
      .field("HealthImge", &HealthEnemeis::HealthImge)
      .field("EffectFier", &HealthEnemeis::EffectFier)
      .field("time", &HealthEnemeis::time)
      .field("tiemEnd", &HealthEnemeis::tiemEnd)
      .field("sourrce", &HealthEnemeis::sourrce)
      .field("collider", &HealthEnemeis::collider)
      .field("DamgeShotFier", &HealthEnemeis::DamgeShotFier)
      .op("Hir", &HealthEnemeis::Hir)
      .op("PlaySounad", &HealthEnemeis::PlaySounad)
      .op("StopPlaySounad", &HealthEnemeis::StopPlaySounad)
      .op("StopCollider", &HealthEnemeis::StopCollider)
      .op("GOCollider", &HealthEnemeis::GOCollider)
      .op("PlayShot", &HealthEnemeis::PlayShot);
  // The first frame looks up materiale and healthEnemeid again, replacing what was set through
  // these fields; Effect and Black are used as given.
  r.add<HealthEnemy>("HealthEnemy")
      .field("Effect", &HealthEnemy::Effect)
      .field("materiale", &HealthEnemy::materiale)
      .field("Black", &HealthEnemy::Black)
      .field("healthEnemeid", &HealthEnemy::healthEnemeid);
  // HealthSolderF is the number of hits still to take: set to 5, the fifth tagged entry brings it
  // to 0 and starts the death. DieF is looked up on the first frame.
  r.add<HealthSolder>("HealthSolder").field("HealthSolderF", &HealthSolder::HealthSolderF).field("DieF", &HealthSolder::DieF);
  r.add<HaethEnemeyBrg>("HaethEnemeyBrg")
      .field("Health", &HaethEnemeyBrg::Health)
      .field("EffrctFerr", &HaethEnemeyBrg::EffrctFerr)
      .op("Damege", &HaethEnemeyBrg::Damege);
  r.add<Dameg>("Dameg").field("Destroy", &Dameg::Destroy);
  r.add<Destro>("Destro").field("Damege", &Destro::Damege);
  r.add<DstroeEffcet>("DstroeEffcet");
  r.add<Dmon>("Dmon").field("Dwon", &Dmon::Dwon).field("tag", &Dmon::tag);
  // Damege and EffcetBlood are read by position, so their order matters, while a short list only
  // skips the missing parts. Endtime holds the last flash reset: with time 2 and Endtime 0, the
  // first reset comes just after 2 seconds.
  r.add<Herth>("Herth")
      .field("Haelth", &Herth::Haelth)
      .field("HaelthSliedr", &Herth::HaelthSliedr)
      .field("Damege", &Herth::Damege)
      .field("EffcetBlood", &Herth::EffcetBlood)
      .field("time", &Herth::time)
      .field("Endtime", &Herth::Endtime);
  r.add<HealDamege>("HealDamege").field("Bady", &HealDamege::Bady);
}

}  // namespace ovr
