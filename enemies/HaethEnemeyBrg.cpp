#include "enemies/HaethEnemeyBrg.h"

#include "enemies/bullet_tag.h"
#include "platform/engine.h"

namespace ovr {

void HaethEnemeyBrg::onTriggerEnter(Collider& other) {
  if (other.object().compareTag(kBulletTag)) Damege();
}

void HaethEnemeyBrg::onFrame() {
  // Removal first, so a missing fire effect does not keep a spent barrel alive.
  if (Health <= 0) engine().remove(object(), kRemovalDelay);
  if (Health <= kBurnHealth) EffrctFerr->setActive(true);
}

}  // namespace ovr
