// The vehicle packages: the car drive component used by the third-person
// controller, the arcade wheeled-vehicle controller with its race-track
// checkpoints, and the third-person character controller.
#pragma once

#include "platform/component.h"
#include "platform/curve.h"

namespace ovr {

class Collider;

// Moved by steering (-1..1), acceleration (-1..1), foot brake (0..1) and hand brake (0..1), once per physics step.
class CarDrive : public Component {
 public:
  virtual void move(float steering, float accel, float footBrake, float handBrake) = 0;
  virtual float currentSpeed() const = 0;  // metres per second
};

// Throttle and steering from its axes, plus the game's relay values when they exist.
class ArcadeVehicle : public Component {
 public:
  virtual void setInputs(float throttle, float steering) = 0;
  virtual float speed() const = 0;  // metres per second
  virtual float maxSteeringAngle() const = 0;
  virtual const Curve& steeringResponse() const = 0;
};

// Counts laps as the checkpoints are entered in order.
class RaceCheckpoints : public Component {
 public:
  virtual void enterCheckpoint(Object& checkpoint, Collider& entering) = 0;
  virtual int laps() const = 0;
  virtual int nextCheckpoint() const = 0;
};

// Moves a character from the standard input axes ("Horizontal", "Vertical") relative to the camera.
class ThirdPersonCharacter : public Component {
 public:
  virtual void move(Vec3 worldDirection, bool crouch, bool jump) = 0;
  virtual bool onGround() const = 0;
};

}  // namespace ovr
