// A flat wing: from the air flowing over it, its angle of attack, the lift and
// drag coefficients of its curves and the forces they give at the square of the
// airspeed, pushed into the aircraft's body every physics step.
#pragma once

#include "flight/WingCurves.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace ovr::flight {

class SimpleWing : public Component {
 public:
  // Metres of debug ray per newton.
  static constexpr float kDebugRayScale = 0.0001f;

  Vec2 dimensions{5, 2};  // span and chord, metres
  bool applyForcesToCenter = false;
  Ref<WingCurves> wing;
  float liftMultiplier = 1;
  float dragMultiplier = 1;
  // Outputs of the last physics step.
  float liftCoefficient = 0;
  float dragCoefficient = 0;
  float liftForce = 0;
  float dragForce = 0;
  float angleOfAttack = 0;  // unsigned, degrees

  // Signed against the body's velocity along the wing's up axis; 0 without a body.
  float AngleOfAttack() const;
  float WingArea() const { return dimensions.x * dimensions.y; }
  float LiftCoefficient() const { return liftCoefficient; }
  float LiftForce() const { return liftForce; }
  float DragCoefficient() const { return dragCoefficient; }
  float DragForce() const { return dragForce; }
  ovr::Rigidbody* rigidbody() const { return rigidbody_.get(); }
  void setRigidbody(ovr::Rigidbody* body) { rigidbody_ = body; }

  void onAlive() override;
  void onFrame() override;
  void onPhysicsStep() override;

 private:
  Ref<ovr::Rigidbody> rigidbody_;
};

}  // namespace ovr::flight
