#include "enemies/enemies_registry.h"

#include "enemies/HeadBar.h"
#include "enemies/LevelWave.h"
#include "enemies/MoveZombei.h"
#include "enemies/Spwn.h"
#include "enemies/ZombieStrike.h"
#include "enemies/ZombieVoice.h"
#include "enemies/managerEnemy.h"
#include "enemies/spawner.h"
#include "platform/registry.h"

namespace ovr {

void registerEnemies(Registry& r) {
  r.add<MoveZombei>("MoveZombei")
      .field("PlayEnemy", &MoveZombei::PlayEnemy)
      .field("Agent", &MoveZombei::Agent)
      .field("Anim", &MoveZombei::Anim)
      .field("Stop", &MoveZombei::Stop, ranges::any)
      .field("StopDIS", &MoveZombei::StopDIS, ranges::any)
      .field("time", &MoveZombei::time, ranges::nonNegative)
      .field("Damege", &MoveZombei::Damege)
      .field("Bady", &MoveZombei::Bady)
      .field("Bad2y", &MoveZombei::Bad2y)
      .field("Effect", &MoveZombei::Effect)
      .field("EffectAttack", &MoveZombei::EffectAttack)
      .field("collider", &MoveZombei::collider)
      .field("Attack", &MoveZombei::Attack);
  r.add<ZombieStrike>("ZombieStrike")
      .field("Anim", &ZombieStrike::Anim)
      .field("Volume", &ZombieStrike::Volume)
      .field("period", &ZombieStrike::period, ranges::nonNegative)
      .field("strikeTime", &ZombieStrike::strikeTime, ranges::nonNegative)
      .field("Sound", &ZombieStrike::Sound);
  r.add<ZombieVoice>("ZombieVoice")
      .field("Voice", &ZombieVoice::Voice)
      .field("minGap", &ZombieVoice::minGap, ranges::any)
      .field("maxGap", &ZombieVoice::maxGap, ranges::nonNegative);
  r.add<HeadBar>("HeadBar").field("Head", &HeadBar::Head).field("Bar", &HeadBar::Bar).field("Fill", &HeadBar::Fill);
  r.add<LevelWave>("LevelWave")
      .field("Enemis", &LevelWave::Enemis)
      .field("Point", &LevelWave::Point)
      .field("count", &LevelWave::count, ranges::between(0, 500))
      .field("time", &LevelWave::time, ranges::nonNegative)
      .field("start", &LevelWave::start, ranges::nonNegative)
      .field("health", &LevelWave::health, ranges::nonNegative);
  r.add<Spwn>("Spwn")
      .field("Enemis", &Spwn::Enemis)
      .field("Point", &Spwn::Point)
      .field("StartEnemeis", &Spwn::StartEnemeis)
      .field("time", &Spwn::time, ranges::nonNegative)
      .field("m_time", &Spwn::m_time, ranges::nonNegative);
  r.add<spawner>("spawner")
      .field("Prefab", &spawner::Prefab)
      .field("x", &spawner::x, ranges::any)
      .field("y", &spawner::y, ranges::any)
      .field("z", &spawner::z, ranges::any)
      .field("span", &spawner::span, ranges::nonNegative);
  r.add<managerEnemy>("managerEnemy");
}

}  // namespace ovr
