// The physics system's access to the links it keeps in collider and body components.
#pragma once

#include "platform/physics.h"

namespace ovr {

class PhysicsAccess {
 public:
  static void bind(Collider& c, PhysicsLink* link, uint32_t slot) {
    c.link_ = link;
    c.slot_ = slot;
  }
  static void bind(Rigidbody& rb, PhysicsLink* link, uint32_t slot) {
    rb.link_ = link;
    rb.slot_ = slot;
  }
  static void unbind(Collider& c) { bind(c, nullptr, 0); }
  static void unbind(Rigidbody& rb) { bind(rb, nullptr, Rigidbody::kNoSlot); }
  static const PhysicsLink* link(const Collider& c) { return c.link_; }
  static const PhysicsLink* link(const Rigidbody& rb) { return rb.link_; }
  static uint32_t slot(const Collider& c) { return c.slot_; }
  static uint32_t slot(const Rigidbody& rb) { return rb.slot_; }
};

}  // namespace ovr
