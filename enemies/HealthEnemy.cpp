#include "enemies/HealthEnemy.h"

#include "enemies/HealthEnemeis.h"
#include "platform/engine.h"

namespace ovr {

void HealthEnemy::onFirstFrame() {
  materiale = object().getComponentInChildren<MeshRenderer>();
  healthEnemeid = getComponent<HealthEnemeis>();
}

void HealthEnemy::onFrame() {
  const float h = healthEnemeid->health;
  if (h <= 0) {
    // Scheduling again every frame does not move the removal later.
    engine().remove(object(), kRemovalDelay);
    materiale->setColor(Black[0]);
  }
  if (h <= kEffectHealth) Effect->setActive(true);
}

}  // namespace ovr
