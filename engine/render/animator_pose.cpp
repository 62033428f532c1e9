/*
 * Poses limbs by code from animation flags. Part transforms and rest rotations are captured on the
 * first frame; each later frame eases four blend values towards the flags' targets and sets every
 * bound rotation afresh from its rest, so errors do not build up.
 */
#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {
namespace {

// Degrees of the procedural poses; a negative pitch swings a hanging limb forward.
constexpr float kRunSwing = 45, kWalkSwing = 25;
constexpr float kArmRaise = -85;
constexpr float kLegFold = -60;
constexpr float kLieDown = -90;

}  // namespace

void AnimatorPose::bind(Part& part, const std::string& name) {
  // An empty or unmatched name leaves the transform null, and onFrame skips that part.
  part.transform = name.empty() ? nullptr : transform().find(name);
  if (part.transform) part.rest = part.transform->localRotation();
}

void AnimatorPose::onFirstFrame() {
  bind(legs_[0], leftLeg);
  bind(legs_[1], rightLeg);
  bind(arms_[0], leftArm);
  bind(arms_[1], rightArm);
  bind(body_, body);
}

void AnimatorPose::onFrame() {
  float dt = engine().time().deltaTime;
  bool run = getBool("run"), walk = getBool("walk");
  bool attack = getBool("Fier") || getBool("isFiring") || getBool("ZombeiAttack");
  bool dead = getBool("Die");
  bool fold = getBool("crouch") || getBool("jump");

  float steps = stepsPerSecond * (run ? 2.0f : 1.0f);
  // The phase wraps at one full turn and stands still without run or walk. Running doubles the
  // step rate.
  if (run || walk) phase_ = std::fmod(phase_ + dt * steps * 2 * kPi, 2 * kPi);
  // Death overrides run, and run overrides walk. At 200 degrees a second, a full run swing of 45
  // fades out in 0.225 seconds.
  swing_ = moveTowards(swing_, dead ? 0 : run ? kRunSwing : walk ? kWalkSwing : 0, 200 * dt);
  armRaise_ = moveTowards(armRaise_, attack && !dead ? 1.0f : 0.0f, 8 * dt);
  fold_ = moveTowards(fold_, fold && !dead ? 1.0f : 0.0f, 6 * dt);
  lie_ = moveTowards(lie_, dead ? 1.0f : 0.0f, 2.5f * dt);

  float s = std::sin(phase_) * swing_;
  for (int i = 0; i < 2; ++i) {
    float side = i == 0 ? 1.0f : -1.0f;
    if (Transform* leg = legs_[i].transform)
      leg->setLocalRotation(legs_[i].rest * Quat::euler(s * side + kLegFold * fold_, 0, 0));
    // Each arm swings against the leg of its own side. Raising fades the swing out: at armRaise_
    // 0.5, half the swing remains and -42.5 degrees of raise are added.
    if (Transform* arm = arms_[i].transform)
      arm->setLocalRotation(arms_[i].rest * Quat::euler(-s * side * (1 - armRaise_) + kArmRaise * armRaise_, 0, 0));
  }
  if (body_.transform) body_.transform->setLocalRotation(body_.rest * Quat::euler(kLieDown * lie_, 0, 0));

  table_.endFrame();
}

}  // namespace ovr
