// A thrust component: pushes the nearest body along that body's forward axis
// with thrust times throttle, every physics step.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr::flight {

class Engine : public Component {
 public:
  float throttle = 1;  // 0 to 1
  float thrust = 0;    // newtons at full throttle

  ovr::Rigidbody* rigidbody() const { return rigidbody_.get(); }

  void onAlive() override;
  void onPhysicsStep() override;

 private:
  Ref<ovr::Rigidbody> rigidbody_;
};

}  // namespace ovr::flight
