// Wheels of a car: suspension, drive, brake and steering of one wheel, as game
// code sees them.
//
// A WheelCollider sits on its own object, a child (at any depth) of the car's
// object, which carries the car's Rigidbody and collider. The engine joins
// every wheel under one Rigidbody into one vehicle of the physics world, in
// the order the wheels came alive. The top of a wheel's suspension is its
// object's position (plus `center`, in the object's own space); the wheel
// hangs up to `suspensionDistance` below it along the car's down axis, rolls
// along the car's forward (+z) axis and steers about the car's up axis.
//
// radius, suspensionDistance, spring, damper, friction and center are read
// when the car's vehicle is made (when its wheels come alive). The drive
// fields are read before every physics step, so a write takes effect at the
// next step:
//  - motorTorque (N*m, positive drives forward): the drive force at the tyre's
//    contact is motorTorque / radius newtons (2500 N*m on a 0.4 m wheel push
//    with 6250 N), within the tyre's grip;
//  - brakeTorque (N*m, never negative): the largest force the contact may
//    spend stopping the wheel's roll is brakeTorque / radius newtons; a
//    braking wheel gets no drive, so the brake wins over the motor;
//  - steerAngle (degrees, positive turns the wheel's front towards +x, right).
// spring (N/m) and damper (N*s/m) are the suspension's, per wheel, whatever
// the car's mass; friction is the tyre's grip (force per unit of load).
// rpm() and getWorldPose() read the wheel as the last physics step left it.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace ovr {

class WheelCollider;

// What a wheel reaches of the engine's wheel system. The system implements it.
class WheelLink {
 public:
  virtual float rpm(const WheelCollider& wheel) const = 0;
  virtual bool isGrounded(const WheelCollider& wheel) const = 0;
  virtual void worldPose(const WheelCollider& wheel, Vec3& position, Quat& rotation) const = 0;

 protected:
  ~WheelLink() = default;
};

class WheelCollider : public Component {
 public:
  float radius = 0.4f;              // metres
  float suspensionDistance = 0.3f;  // metres of travel below the suspension's top
  float spring = 35000.0f;          // N/m
  float damper = 4500.0f;           // N*s/m
  float friction = 1.5f;
  Vec3 center;                      // the suspension's top, local to the object
  float motorTorque = 0;            // N*m
  float brakeTorque = 0;            // N*m
  float steerAngle = 0;             // degrees

  // Revolutions per minute, positive rolling forward; 0 before the wheel is on a car.
  float rpm() const;
  bool isGrounded() const;
  // The wheel's centre and rotation (steer and roll included); before the wheel
  // is on a car, the suspension's top and the object's rotation.
  void getWorldPose(Vec3& position, Quat& rotation) const;

  void onRemoved() override { link_ = nullptr; }

 private:
  friend class WheelAccess;
  const WheelLink* link_ = nullptr;
  uint32_t slot_ = 0;  // the wheel system's record, when link_ is set
};

}  // namespace ovr
