#include <cmath>

#include "platform/character.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr {
namespace {

// Rays start this far above the feet, inside the capsule, so they find the ground below the round bottom.
constexpr float kProbeLift = 0.3f;
// How far below the feet still counts as standing (more while already standing, to follow the ground down).
constexpr float kGroundReach = 0.08f;
// Pulled down onto the ground at most this fast, units a second.
constexpr float kSnapSpeed = 6;
constexpr float kStepUpSpeed = 3;

}  // namespace

void ThirdPersonCharacter::onFirstFrame() {
  body_ = getComponent<Rigidbody>();
  capsule_ = getComponent<CapsuleCollider>();
  if (Rigidbody* b = body_.get()) b->freezeRotation(true);
  if (CapsuleCollider* c = capsule_.get()) {
    standHeight_ = c->height;
    standCenterY_ = c->center.y;
  }
}

void ThirdPersonCharacter::move(Vec3 worldDirection, bool crouch, bool jump) {
  worldDirection.y = 0;
  wish_ = worldDirection.length() > 1 ? worldDirection.normalized() : worldDirection;
  wantCrouch_ = crouch;
  wantJump_ = wantJump_ || jump;
}

void ThirdPersonCharacter::probeGround() {
  const Vec3 feet = transform().position();
  RaycastHit hit;
  const float reach = kProbeLift + kGroundReach + (grounded_ ? stepHeight : 0);
  grounded_ = false;
  groundNormal_ = Vec3::up();
  if (!raycast(engine(), feet + Vec3::up() * kProbeLift, -Vec3::up(), reach, kAllLayers, hit)) return;
  if (angleBetween(hit.normal, Vec3::up()) > slopeLimit) return;
  grounded_ = true;
  groundNormal_ = hit.normal;
}

// Climbs a ledge no higher than stepHeight that blocks the feet, when the way above it is clear.
float ThirdPersonCharacter::stepUpSpeed(Vec3 horizontal) const {
  const float speed = horizontal.length();
  if (speed < 0.1f) return 0;
  const Vec3 dir = horizontal / speed;
  const float radius = capsule_ ? capsule_->radius : 0.3f;
  const Vec3 feet = transform().position();
  RaycastHit low, high;
  if (!raycast(engine(), feet + Vec3::up() * 0.05f, dir, radius + 0.2f, kAllLayers, low)) return 0;
  if (angleBetween(low.normal, Vec3::up()) <= slopeLimit) return 0;
  if (raycast(engine(), feet + Vec3::up() * (stepHeight + 0.05f), dir, radius + 0.3f, kAllLayers, high)) return 0;
  return kStepUpSpeed;
}

void ThirdPersonCharacter::updateCrouch() {
  CapsuleCollider* c = capsule_.get();
  if (!c) return;
  if (wantCrouch_ && !crouching_) {
    c->height = crouchHeight;
    c->center.y = standCenterY_ * crouchHeight / standHeight_;
    crouching_ = true;
  } else if (!wantCrouch_ && crouching_) {
    RaycastHit hit;
    const Vec3 from = transform().position() + Vec3::up() * (crouchHeight * 0.5f);
    if (raycast(engine(), from, Vec3::up(), standHeight_ - crouchHeight * 0.5f + 0.05f, kAllLayers, hit)) return;
    c->height = standHeight_;
    c->center.y = standCenterY_;
    crouching_ = false;
  }
}

void ThirdPersonCharacter::onPhysicsStep() {
  Rigidbody* body = body_.get();
  if (!body) return;
  const float dt = engine().time().fixedDeltaTime;
  probeGround();
  updateCrouch();

  Vec3 v = wish_ * (moveSpeed * (crouching_ ? crouchSpeed : 1.0f));
  float vy = body->velocity().y;
  if (grounded_) {
    // Along the slope, so it neither lifts off going down nor pushes into the ground going up.
    const Vec3 n = groundNormal_;
    const float along = -(v.x * n.x + v.z * n.z) / std::fmax(n.y, 0.1f);
    vy = along;
    if (wantJump_ && !crouching_) {
      vy = jumpSpeed;
      grounded_ = false;
    } else {
      RaycastHit hit;
      if (raycast(engine(), transform().position() + Vec3::up() * kProbeLift, -Vec3::up(), kProbeLift + stepHeight + 0.1f,
                  kAllLayers, hit)) {
        const float gap = hit.distance - kProbeLift;
        if (gap > 0.01f) vy = std::fmin(vy, -std::fmin(gap / dt, kSnapSpeed));
      }
      vy = std::fmax(vy, stepUpSpeed(v));
    }
  }
  wantJump_ = false;
  body->setVelocity({v.x, vy, v.z});

  if (wish_.length() > 0.05f) {
    const Quat facing = Quat::lookRotation(Vec3{wish_.x, 0, wish_.z}, Vec3::up());
    transform().setRotation(rotateTowards(transform().rotation(), facing, turnSpeed * dt));
  }
}

}  // namespace ovr
