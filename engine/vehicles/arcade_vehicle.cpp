/*
 * Drives a car from two input axes. Each physics step reads throttle and steering, adds the extra
 * input for the player's car, and writes torque, brake and steering angle to the wheels found
 * under it.
 */
#include <algorithm>
#include <cmath>

#include "engine/vehicles/car_wheels.h"
#include "platform/engine.h"
#include "platform/vehicles.h"

namespace ovr {
namespace {

// Throttle against the travel brakes down to this speed (m/s), then reverses.
constexpr float kReverseBelow = 1.0f;

}  // namespace

void ArcadeVehicle::onPhysicsStep() {
  const Input& input = engine().input();
  float throttle = input.axis(throttleAxis);
  float steering = input.axis(steeringAxis);
  if (playerCar) {
    if (const auto* extra = engine().service<ArcadeExtraInput>()) {
      if (extra->throttle) throttle += *extra->throttle;
      if (extra->steering) steering += *extra->steering;
    }
  }
  // Clamped after the extra input is added, so two sources together cannot exceed full throttle.
  throttle_ = std::clamp(throttle, -1.0f, 1.0f);
  steering_ = std::clamp(steering, -1.0f, 1.0f);
  // The curve sees the magnitude alone and copysign restores the side, so left and right respond
  // alike. Without keys the response is linear.
  const float response = steeringResponse.keys().empty() ? std::abs(steering_) : steeringResponse.evaluate(std::abs(steering_));
  const float angle = std::copysign(response, steering_) * maxSteeringAngle;

  const float v = speed();
  // At 10 m/s forward, throttle -1 brakes with full brakeTorque and no motor; at 0.5 m/s it drives
  // backwards.
  const bool opposing = throttle_ * v < 0 && std::abs(v) > kReverseBelow;
  const float motor = opposing ? 0.0f : throttle_ * motorTorque;
  const float brake = opposing ? std::abs(throttle_) * brakeTorque : 0.0f;
  findWheels(*this, wheels_);
  for (WheelCollider* w : wheels_) {
    w->motorTorque = motor;
    w->brakeTorque = brake;
    w->steerAngle = isFrontWheel(*this, *w) ? angle : 0.0f;
  }
}

float ArcadeVehicle::speed() const { return forwardSpeed(*this); }

}  // namespace ovr
