// The third-person character controller package: a capsule character that
// walks, turns, jumps and keeps to the ground on slopes and steps, and the user
// control that moves it from the standard input axes relative to the camera.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr {

class Rigidbody;
class CapsuleCollider;
class Joystick;

// Needs a Rigidbody and a CapsuleCollider on its object; the body's rotation is
// held upright. move() sets what the next physics steps do: walk along the
// world direction (its length, at most 1, is the share of moveSpeed), turn
// towards it, crouch (the capsule shrinks to crouchHeight, and it stands up
// again only with head room), and jump when on the ground.
class ThirdPersonCharacter : public Component {
 public:
  float moveSpeed = 4;        // units a second at a full stick
  float turnSpeed = 540;      // degrees a second towards the direction of travel
  float jumpSpeed = 5;        // upward speed of a jump
  float stepHeight = 0.35f;   // a ledge up to this high is stepped onto
  float slopeLimit = 50;      // degrees; steeper ground is a wall
  float crouchHeight = 1.0f;  // the capsule's height crouched
  float crouchSpeed = 0.5f;   // share of moveSpeed crouched

  void onFirstFrame() override;
  void onPhysicsStep() override;

  void move(Vec3 worldDirection, bool crouch, bool jump);
  bool onGround() const { return grounded_; }
  bool crouching() const { return crouching_; }
  // The ground's normal under the character (up while in the air).
  Vec3 groundNormal() const { return groundNormal_; }

 private:
  void probeGround();
  void updateCrouch();
  float stepUpSpeed(Vec3 horizontal) const;

  Ref<Rigidbody> body_;
  Ref<CapsuleCollider> capsule_;
  Vec3 wish_;
  bool wantCrouch_ = false, wantJump_ = false;
  bool grounded_ = false, crouching_ = false;
  float standHeight_ = 2, standCenterY_ = 1;
  Vec3 groundNormal_ = Vec3::up();
};

// Reads "Horizontal" and "Vertical" (and C to crouch, Space to jump), adds an
// on-screen stick when one is set, and moves the character on its object
// relative to the main camera's facing.
class ThirdPersonUserControl : public Component {
 public:
  Ref<Joystick> joystick;

  void onFirstFrame() override;
  void onFrame() override;

  ThirdPersonCharacter* character() const { return character_.get(); }

 private:
  Ref<ThirdPersonCharacter> character_;
};

}  // namespace ovr
