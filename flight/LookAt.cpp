/*
 * Without a target the object keeps the rotation it has.
 */
#include "flight/LookAt.h"

namespace ovr::flight {

void LookAt::onFrame() {
  if (const Object* target = lookAt.get()) transform().lookAt(target->transform().position());
}

}  // namespace ovr::flight
