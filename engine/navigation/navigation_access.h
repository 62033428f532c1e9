// The navigation system's access to the link it keeps in each agent.
#pragma once

#include "platform/navigation.h"

namespace ovr {

class NavigationAccess {
 public:
  static void bind(NavAgent& a, NavLink* link, uint32_t slot) {
    a.link_ = link;
    a.slot_ = slot;
  }
  static void unbind(NavAgent& a) { bind(a, nullptr, 0); }
  static const NavLink* link(const NavAgent& a) { return a.link_; }
  static uint32_t slot(const NavAgent& a) { return a.slot_; }
  static void setStoppedFlag(NavAgent& a, bool stopped) { a.stopped_ = stopped; }
};

}  // namespace ovr
