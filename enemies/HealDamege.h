// A pick-up: whatever enters its trigger volume collapses it along its local
// X axis and removes its linked object.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class HealDamege : public Component {
 public:
  // The X scale the pick-up takes; nothing sets it.
  static inline float DownHael = 0;

  Ref<Object> Bady;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace ovr
