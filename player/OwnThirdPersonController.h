// The soldier on foot: the joystick walks it relative to the camera, the touch
// field turns and tilts the camera behind it, and hold buttons shoot (a shot
// pushes what is Shootable, at most once every 0.3 s), jump, crouch and get
// into or out of a car within 2 units. While it drives, the joystick and the
// axes drive the car and the camera follows the car.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/joystick.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/vehicles.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"

namespace ovr {

class OwnThirdPersonController : public Component {
 public:
  static constexpr float kWalkSpeed = 5;
  static constexpr float kShotCooldown = 0.3f;
  static constexpr float kPushForce = 500;
  static constexpr float kCarReach = 2;

  Ref<Joystick> LeftJoystick;
  Ref<FixedButton> ShootButton;
  Ref<FixedButton> JumpButton;
  Ref<FixedButton> CrouchButton;
  Ref<FixedTouchField> TouchField;
  float JumpForce = 5;
  float CameraAngleY = 0;
  float CameraAngleSpeed = 0.1f;
  float CameraPosY = 3;
  float CameraPosSpeed = 0.02f;
  bool isCrouching = false;
  Ref<CapsuleCollider> CapCollider;
  Ref<CarDrive> carController;
  Ref<FixedButton> CarButton;
  float Cooldown = 0;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void walk();
  void shoot();
  void jump();
  void crouch();
  void car();
  void placeCamera(Vec3 at, Vec3 lookAt) const;

  Ref<CharacterAnimation> anim_;     // also the weapon-set selector and the body that hides in a car
  Ref<Rigidbody> body_;
  Ref<ParticleEffect> muzzleFlash_;
  std::vector<Collider*> inReach_;
};

}  // namespace ovr
