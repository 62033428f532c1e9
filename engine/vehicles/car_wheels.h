// What the car packages share: the wheels under a car and its forward speed.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/wheels.h"

namespace ovr {

// Replaces `out` with the active WheelColliders under the car's object; found
// again every step, since wheels may come and go (the vector keeps its room).
void findWheels(const Component& car, std::vector<WheelCollider*>& out);
// Wheels ahead of the car's centre (local z > 0) steer; the others are the rear.
bool isFrontWheel(const Component& car, const WheelCollider& wheel);
// The car's Rigidbody velocity along its forward axis, m/s; 0 without a body.
float forwardSpeed(const Component& car);

}  // namespace ovr
