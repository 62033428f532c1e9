// The wheel system's access to the link it keeps in each wheel.
#pragma once

#include "platform/wheels.h"

namespace ovr {

class WheelAccess {
 public:
  static void bind(WheelCollider& w, const WheelLink* link, uint32_t slot) {
    w.link_ = link;
    w.slot_ = slot;
  }
  static void unbind(WheelCollider& w) { bind(w, nullptr, 0); }
  static const WheelLink* link(const WheelCollider& w) { return w.link_; }
  static uint32_t slot(const WheelCollider& w) { return w.slot_; }
};

}  // namespace ovr
