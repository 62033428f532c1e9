/*
 * Asks to remove Bady, while this object itself is just rescaled.
 */
#include "enemies/HealDamege.h"

#include "platform/engine.h"

namespace ovr {

void HealDamege::onTriggerEnter(Collider&) {
  transform().setLocalScale({DownHael, 1, 1});
  engine().remove(*Bady);
}

}  // namespace ovr
