/*
 * Finds a car's wheels, tells front from rear and measures forward speed for both drive
 * components.
 */
#include "engine/vehicles/car_wheels.h"

#include "platform/physics.h"

namespace ovr {

void findWheels(const Component& car, std::vector<WheelCollider*>& out) {
  out.clear();
  car.object().getComponentsInChildren<WheelCollider>(out);
}

// A wheel at exactly z = 0 counts as rear.
bool isFrontWheel(const Component& car, const WheelCollider& wheel) {
  return car.transform().inverseTransformPoint(wheel.transform().position()).z > 0;
}

float forwardSpeed(const Component& car) {
  const Rigidbody* body = car.getComponent<Rigidbody>();
  return body ? dot(body->velocity(), car.transform().forward()) : 0.0f;
}

}  // namespace ovr
