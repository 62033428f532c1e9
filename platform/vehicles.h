// The vehicle packages: the car drive component used by the third-person
// controller, and the arcade wheeled-vehicle controller with its race-track
// checkpoints. The third-person character controller is in platform/character.h.
//
// CarDrive and ArcadeVehicle drive the WheelColliders under their own object
// (platform/wheels.h): wheels ahead of the car's centre (local z > 0) steer,
// the others take the hand brake; every wheel is driven and braked.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/curve.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class Collider;
class WheelCollider;

// Moved by steering (-1..1), acceleration (-1..1, negative reverses), foot
// brake (0..1) and hand brake (0..1). Call move() once per physics step: the
// wheels keep what it set until the next call.
class CarDrive : public Component {
 public:
  float maxMotorTorque = 1500.0f;      // N*m per wheel at full acceleration
  float maxBrakeTorque = 3000.0f;      // N*m per wheel at full foot brake
  float maxHandbrakeTorque = 6000.0f;  // N*m per rear wheel at full hand brake
  float maxSteerAngle = 25.0f;         // degrees at full steering
  float topSpeed = 40.0f;              // m/s; no drive beyond it in the direction of travel

  void move(float steering, float accel, float footBrake, float handBrake);
  // Along the car's forward axis, m/s (negative reversing).
  float currentSpeed() const;

 private:
  std::vector<WheelCollider*> wheels_;  // found again at every move: wheels may come and go
};

// What the game adds to every arcade vehicle's input, read every physics step.
// The game provides it as a service of the world (World::provideService), and
// points it at its own relay values; without it nothing is added.
struct ArcadeExtraInput {
  const float* throttle = nullptr;
  const float* steering = nullptr;
};

// Throttle and steering from two named input axes, every physics step. The
// player's car (playerCar) adds the game's ArcadeExtraInput to them; then each
// is held within -1..1, and the steering goes through the response curve
// (of its size, 0..1, keeping its sign) times the maximum steering angle.
// Throttle against the direction of travel brakes until the car is nearly
// still, then reverses.
class ArcadeVehicle : public Component {
 public:
  std::string throttleAxis = "Vertical";
  std::string steeringAxis = "Horizontal";
  Curve steeringResponse = Curve::linear(0, 0, 1, 1);
  float maxSteeringAngle = 30.0f;  // degrees
  float motorTorque = 1500.0f;     // N*m per wheel at full throttle
  float brakeTorque = 3000.0f;     // N*m per wheel when the throttle opposes the travel
  bool playerCar = true;

  void onPhysicsStep() override;

  // The inputs of the last step, after the extras were added and the range applied.
  float throttle() const { return throttle_; }
  float steering() const { return steering_; }
  // Along the car's forward axis, m/s.
  float speed() const;

 private:
  float throttle_ = 0, steering_ = 0;
  std::vector<WheelCollider*> wheels_;
};

// Counts laps as the checkpoints are entered in order: a lap is complete when
// the last checkpoint is entered after all the others, one after another from
// the first. A checkpoint entered out of turn counts nothing (the racer must
// still reach the one that is due). With a racerTag, only colliders on an
// object with that tag (or under one) count.
class RaceCheckpoints : public Component {
 public:
  List<Ref<Object>> checkpoints;
  std::string racerTag;

  void enterCheckpoint(Object& checkpoint, Collider& entering);
  int laps() const { return laps_; }
  // The index of the checkpoint that is due next.
  int nextCheckpoint() const { return next_; }

 private:
  int laps_ = 0;
  int next_ = 0;
};

}  // namespace ovr
