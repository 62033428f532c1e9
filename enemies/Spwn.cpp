#include "enemies/Spwn.h"

#include "flow/Scoar.h"
#include "platform/engine.h"

namespace ovr {

void Spwn::onFirstFrame() {
  ContEnemis = 0;
  // The level's enemies are built now rather than one by one in play, a
  // crowd's worth of each template, so a spawn later reuses a copy and
  // allocates nothing. Not the level's target: the dying linger while new ones
  // come, and a level left with its crowd up hands that crowd to the next one's
  // copies, so a session used to reach new highs of copies long after its load.
  const size_t copies = kPreparedCopies;
  for (const Ref<Object>& enemy : Enemis)
    if (enemy) engine().prepareCopies(*enemy, copies);
}

void Spwn::onFrame() {
  const float now = engine().time().time;
  // The flag is tested before it is updated: creation starts the frame after it rises.
  if (StartEnemeis) create(now);
  if (ContEnemis >= Scoar::Scoer) StartEnemeis = false;
  else if (now >= kStartTime) StartEnemeis = true;
}

void Spwn::create(float now) {
  if (!(now > time + m_time)) return;
  Random& random = engine().random();
  const Object& enemy = *Enemis[static_cast<size_t>(random.range(0, static_cast<int>(Enemis.size())))];
  // Position and rotation come from two independent draws.
  const Vec3 at = Point[static_cast<size_t>(random.range(0, static_cast<int>(Point.size())))]->transform().position();
  const Quat facing = Point[static_cast<size_t>(random.range(0, static_cast<int>(Point.size())))]->transform().rotation();
  engine().spawn(enemy, at, facing);
  ContEnemis += 1;
  m_time = now;
}

}  // namespace ovr
