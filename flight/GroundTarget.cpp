/*
 * Reacts only to objects that carry a Weapon, and ignores further touches once its own removal is
 * pending.
 */
#include "flight/GroundTarget.h"

#include "flight/Weapon.h"
#include "platform/engine.h"

namespace ovr::flight {

void GroundTarget::onContactBegin(const Contact& contact) {
  Object* store = contact.otherObject;
  if (!store || !store->getComponent<Weapon>() || object().removalPending()) return;
  if (Object* b = blast.get()) {
    // Detached first, keeping its world pose, because a child would be removed along with the
    // target.
    b->transform().setParent(nullptr, true);
    b->setActive(true);
    engine().remove(*b, blastLife);
  }
  engine().remove(*store);
  engine().remove(object());
}

}  // namespace ovr::flight
