// A target on the ground that a released store destroys: at the store's first
// touch the target and the store go, and the target's blast (an inactive child
// with its fire and sound) is set off where the target stood.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace ovr::flight {

class GroundTarget : public Component {
 public:
  Ref<Object> blast;
  float blastLife = 4;  // seconds the blast stays before it is removed

  void onContactBegin(const Contact& contact) override;
};

}  // namespace ovr::flight
