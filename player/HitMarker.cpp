/*
 * Compares the enemies' number and summed health with the previous frame's, and keeps Marker
 * active until a deadline that each hit renews.
 */
#include "player/HitMarker.h"

#include "enemies/HealthEnemeis.h"
#include "platform/engine.h"

namespace ovr {

void HitMarker::count(float& health, int& enemies) {
  enemies_.clear();
  engine().findAllWithTag("Enemy", enemies_);
  health = 0;
  enemies = 0;
  for (Object* o : enemies_)
    if (const HealthEnemeis* h = o->getComponent<HealthEnemeis>()) {
      health += h->Health();
      ++enemies;
    }
}

void HitMarker::onFirstFrame() {
  enemies_.reserve(64);
  count(lastHealth_, lastEnemies_);
  Marker->setActive(false);
}

void HitMarker::onFrame() {
  float health = 0;
  int enemies = 0;
  count(health, enemies);
  const float now = engine().time().time;
  // Health counts only between equal numbers: 2 enemies with 150 becoming 3 with 140 is no hit, 2
  // becoming 1 always is.
  const bool hit = enemies < lastEnemies_ || (enemies == lastEnemies_ && health < lastHealth_);
  if (hit) shownUntil_ = now + showSeconds;
  lastHealth_ = health;
  lastEnemies_ = enemies;
  Marker->setActive(now < shownUntil_);
}

}  // namespace ovr
