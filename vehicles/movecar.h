// The player's button-driven car. Five held buttons (gas, reverse, left,
// right, brake) become motor, brake and steering commands of the car's
// physics wheels every physics step; the wheel models turn with their wheels,
// the speed shows on a gauge whose tint changes with a gap between 30 and 60,
// and the engine sound's pitch follows the speed. Every frame a touch drag
// orbits the chase camera round the car, in a world heading.
//
// Wheels 0 and 3 of `wc` steer; wheel 1 is the reference for speed, sound and
// coasting. Torques are latched in the wheels: once driven forward the car
// keeps pulling at 35 % of the gas torque, and a reverse torque stays after
// its button is let go, until gas or brake changes it.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "platform/wheels.h"
#include "player/FixedTouchField.h"

namespace ovr {

class movecar : public Component {
 public:
  static constexpr float kCoastShare = 0.35f;
  static constexpr float kRedFrom = 60, kYellowUpTo = 30;
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kYellow{1, 0.922f, 0.0157f, 1};
  static constexpr float kMinCameraY = 0, kMaxCameraY = 5;
  static constexpr float kLookHeight = 2;

  float moveUp = 2500;
  float moveDown = 2500;
  float steer = 8;
  List<Ref<WheelCollider>> wc;
  List<Ref<Object>> wct;
  Ref<Slider> speedK;
  Ref<Image> ColorSpeed;
  Ref<AudioSource> audioSource;
  bool UpCar = false, DownCar = false, Left = false, Right = false, breakCar = false;
  float CameraAngleY = 0;
  float CameraAngleSpeed = 0.2f;
  float CameraPosY = 3;
  float CameraPosZ = 0;
  float CameraPosSpeed = 0.02f;
  Ref<FixedTouchField> TouchField;
  Ref<Object> pointcamiraRotet;

  void UpMove() { UpCar = true; }
  void stopUpMove() { UpCar = false; }
  void DownMove() { DownCar = true; }
  void StopDownMove() { DownCar = false; }
  void LeftMove() { Left = true; }
  void StopLeftMove() { Left = false; }
  void RightMone() { Right = true; }
  void stopRightMove() { Right = false; }
  void BreakMove() { breakCar = true; }
  void StopBreakMove() { breakCar = false; }

  // The gauge's speed value: reference radius x pi x rpm x 60 / 1000.
  float speedRotrt() const;
  // The engine sound's pitch value: the speed value / 34.
  float SpeedSound() const;
  // The engine sound's pitch for a pitch value: 2 at most, and a value of -1
  // or less (a fast reverse) sounds as +1.
  static float enginePitch(float pitchValue);
  // Every wheel model exactly on its physics wheel; nothing in the car calls it.
  void updatesteer();

  void onPhysicsStep() override;
  void onFrame() override;

 private:
  void drive();
  void turnWheelModels(float step);
  void showSpeed(float v);
  void brake();
};

}  // namespace ovr
