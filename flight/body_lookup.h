// The rigid body a part of an aircraft pushes: the nearest one on its own
// object or above it.
#pragma once

#include "platform/object.h"
#include "platform/physics.h"

namespace ovr::flight {

inline Rigidbody* nearestBody(const Object& start) {
  for (const Object* o = &start; o; o = o->parent())
    if (Rigidbody* rb = o->getComponent<Rigidbody>()) return rb;
  return nullptr;
}

}  // namespace ovr::flight
