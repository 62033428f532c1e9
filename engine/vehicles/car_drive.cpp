/*
 * Applies one set of driving commands to the wheels: move clamps them, limits the motor by speed
 * and writes the result to the wheels. The values stay on the wheels until something writes them
 * again.
 */
#include <algorithm>

#include "engine/vehicles/car_wheels.h"
#include "platform/vehicles.h"

namespace ovr {

void CarDrive::move(float steering, float accel, float footBrake, float handBrake) {
  steering = std::clamp(steering, -1.0f, 1.0f);
  accel = std::clamp(accel, -1.0f, 1.0f);
  footBrake = clamp01(footBrake);
  handBrake = clamp01(handBrake);
  const float speed = currentSpeed();
  // No more drive past the top speed in the way the car already goes.
  const bool flatOut = (accel > 0 && speed >= topSpeed) || (accel < 0 && -speed >= topSpeed);
  // Cut only in the direction of travel, so opposite drive still slows a car at top speed.
  const float motor = flatOut ? 0.0f : accel * maxMotorTorque;
  const float brake = footBrake * maxBrakeTorque;
  findWheels(*this, wheels_);
  for (WheelCollider* w : wheels_) {
    const bool front = isFrontWheel(*this, *w);
    w->motorTorque = motor;
    w->steerAngle = front ? steering * maxSteerAngle : 0.0f;
    // The larger one, not the sum: 300 from the foot and 500 from the hand give 500.
    w->brakeTorque = front ? brake : std::max(brake, handBrake * maxHandbrakeTorque);
  }
}

float CarDrive::currentSpeed() const { return forwardSpeed(*this); }

}  // namespace ovr
