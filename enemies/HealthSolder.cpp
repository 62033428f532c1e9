/*
 * Tagged trigger entries count down, and once the count reaches 0 the death step runs on every
 * frame until the object goes.
 */
#include "enemies/HealthSolder.h"

#include "enemies/bullet_tag.h"
#include "enemies/shootEnemy.h"
#include "platform/engine.h"

namespace ovr {

void HealthSolder::onFirstFrame() { DieF = object().getComponentInChildren<AnimationController>(); }

void HealthSolder::onTriggerEnter(Collider& other) {
  if (other.object().compareTag(kBulletTag)) HealthSolderF -= 1;
}

void HealthSolder::onFrame() {
  if (HealthSolderF > 0) return;
  // A static switch, so one death also stops the other guns that read it.
  shootEnemy::fiercliack = false;
  engine().remove(object(), kRemovalDelay);
  DieF->setBool("Die", true);
  DieF->setBool("run", false);
  DieF->setBool("Fier", false);
}

}  // namespace ovr
