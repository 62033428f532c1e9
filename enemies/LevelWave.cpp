#include "enemies/LevelWave.h"

#include <algorithm>

#include "enemies/Spwn.h"
#include "flow/Scoar.h"
#include "platform/engine.h"

namespace ovr {

void LevelWave::onFirstFrame() {
  created_ = 0;
  last_ = 0;
  // Built now, so a spawn in play reuses a copy and allocates nothing.
  const size_t copies = static_cast<size_t>(std::clamp(count, 0, Spwn::kPreparedCopies));
  for (const Ref<Object>& enemy : Enemis)
    if (enemy) engine().prepareCopies(*enemy, copies);
}

void LevelWave::onFrame() {
  if (HealthEnemeis* h = pending_.get(); h && health > 0) {
    h->health = health;
    h->MaxHeath = health;
  }
  pending_ = nullptr;
  const float now = engine().time().time;
  if (created_ >= count || Spwn::ContEnemis >= Scoar::Scoer || Enemis.size() == 0 || Point.size() == 0 || now < start) return;
  if (created_ > 0 && now < last_ + time) return;
  Random& random = engine().random();
  const Object& enemy = *Enemis[static_cast<size_t>(random.range(0, static_cast<int>(Enemis.size())))];
  const Object& point = *Point[static_cast<size_t>(random.range(0, static_cast<int>(Point.size())))];
  Object* made = engine().spawn(enemy, point.transform().position(), point.transform().rotation());
  created_ += 1;
  Spwn::ContEnemis += 1;
  last_ = now;
  if (made) pending_ = made->getComponent<HealthEnemeis>();
}

}  // namespace ovr
