// A simple launcher: every frame it spawns its projectile 2 units ahead of
// itself and throws it at 40 units per second along its launch point.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr {

class FierShoot : public Component {
 public:
  static constexpr float kAhead = 2;
  static constexpr float kSpeed = 40;

  Ref<Object> Fier;   // the projectile, with a rigid body
  Ref<Object> point;  // launch point and direction

  void onFrame() override;

 private:
  Ref<Rigidbody> rb;
};

}  // namespace ovr
