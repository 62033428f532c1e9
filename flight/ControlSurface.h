// A movable surface (elevator, aileron, rudder): turns about its own right axis
// towards the commanded deflection at a limited rate, carrying the wings on its
// object with it.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace ovr::flight {

class ControlSurface : public Component {
 public:
  float max = 30;        // degrees at full deflection
  float moveSpeed = 90;  // degrees per second
  float deflection = 0;  // the command, -1 to 1
  float angle = 0;       // degrees now

  void Deflection(float command) { deflection = command; }

  void onFirstFrame() override;
  void onPhysicsStep() override;

 private:
  Quat startLocalRotation_;
};

}  // namespace ovr::flight
