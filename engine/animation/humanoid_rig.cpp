/*
 * Poses a jointed body from computed clips. Named parameters and the measured ground speed pick
 * one base clip a frame; a change of clip blends from the last base pose, and the attack is laid
 * over the upper body with its own weight. onFirstFrame() has to come first, since it finds the
 * joints and records the rest pose that applyPose() builds on. Weapon sets are objects below the
 * rig, switched on and off by name.
 */
#include <cmath>
#include <string>

#include "engine/animation/rig_clips.h"
#include "platform/animation.h"
#include "platform/engine.h"

namespace ovr {
namespace {

// Indexed by joint number, so the order must match HumanoidRig::Joint.
constexpr const char* kJointNames[HumanoidRig::kJoints] = {
    "Hips", "Spine", "Head", "LeftArm", "RightArm", "LeftForearm", "RightForearm",
    "LeftLeg", "RightLeg", "LeftShin", "RightShin"};

// The first object below `root` (depth-first) with this name.
Transform* findBelow(const Transform& root, std::string_view name) {
  for (Transform* child : root.children()) {
    if (child->object().name() == name) return child;
    if (Transform* t = findBelow(*child, name)) return t;
  }
  return nullptr;
}

}  // namespace

std::string_view rigClipName(RigClip clip) {
  switch (clip) {
    case RigClip::Idle: return "idle";
    case RigClip::Walk: return "walk";
    case RigClip::Run: return "run";
    case RigClip::Attack: return "attack";
    case RigClip::Jump: return "jump";
    case RigClip::Crouch: return "crouch";
    case RigClip::Die: return "die";
  }
  return "idle";
}

void HumanoidRig::onFirstFrame() {
  for (int i = 0; i < kJoints; ++i) {
    Bone& b = joints_[i];
    b.transform = findBelow(transform(), kJointNames[i]);
    if (b.transform) {
      b.rest = b.transform->localRotation();
      b.restPosition = b.transform->localPosition();
    }
  }
  if (weaponSets.size() > kMaxWeaponSets)
    engine().log().line("ANIMATION: " + object().path() + ": HumanoidRig: weaponSets: only the first " +
                        std::to_string(kMaxWeaponSets) + " sets are shown");
  for (size_t i = 0; i < weaponSets.size() && i < kMaxWeaponSets; ++i) {
    // sets_ runs parallel to weaponSets; a name not found leaves null in its slot, so later
    // indexes still match.
    Transform* t = findBelow(transform(), weaponSets[i]);
    sets_[i] = t ? &t->object() : nullptr;
  }
  showWeaponSet();
  lastPosition_ = transform().position();
  base_ = Layer{chooseBase(), 0, 1, {}};
  applyPose();
}

bool HumanoidRig::attacking() const {
  return getBool("Fier") || getBool("isFiring") || getBool("ZombeiAttack") || getBool("attack");
}

// The first match wins: death, jump, crouch, then run and walk. Under followSpeed the measured
// speed decides when neither flag does, with runAbove tried before walkAbove.
RigClip HumanoidRig::chooseBase() const {
  if (getBool("Die")) return RigClip::Die;
  if (jumpLeft_ > 0) return RigClip::Jump;
  if (getBool("crouch")) return RigClip::Crouch;
  // An attack is played where the body is: a soldier that stops to fire with "run" still
  // set stands, one that fires on the move runs.
  const bool byBody = followSpeed && attacking();
  if (!byBody && getBool("run")) return RigClip::Run;
  if (!byBody && getBool("walk")) return RigClip::Walk;
  if (followSpeed && speed_ > runAbove) return RigClip::Run;
  if (followSpeed && speed_ > walkAbove) return RigClip::Walk;
  return RigClip::Idle;
}

void HumanoidRig::onFrame() {
  const float dt = engine().time().deltaTime;
  // A "jump" set by a parameter plays once as it is raised, as a call of jump() does.
  const bool jumpSet = getBool("jump");
  // Only the rising edge counts, so a flag left set does not restart the jump until a frame has
  // seen it cleared.
  if (jumpSet && !wasJumpSet_) jumpLeft_ = kRigJumpSeconds;
  wasJumpSet_ = jumpSet;
  const Vec3 at = transform().position();
  if (dt > 0) {
    const Vec3 moved = at - lastPosition_;
    // Eases towards the speed over ground, height ignored: from 0, moving 0.1 units in 0.02 s
    // measures 5, and a fifth of that gap gives 1.
    speed_ += (Vec3{moved.x, 0, moved.z}.length() / dt - speed_) * std::fmin(1.0f, dt * 10);
  }
  lastPosition_ = at;

  const RigClip clip = chooseBase();
  if (clip != base_.clip) {
    // lastBase_ leaves out the attack, and is the mixed pose if a blend was still running, so a
    // quick change of clip does not snap.
    base_.from = lastBase_;
    base_.clip = clip;
    base_.time = 0;
    base_.blend = blendTime > 0 ? 0 : 1;
  } else {
    base_.time += dt;
    base_.blend = blendTime > 0 ? std::fmin(1.0f, base_.blend + dt / blendTime) : 1;
  }
  const bool attack = clip != RigClip::Die && attacking();
  attackWeight_ = blendTime > 0 ? moveTowards(attackWeight_, attack ? 1.0f : 0.0f, dt / blendTime) : (attack ? 1 : 0);
  // The attack clip restarts only after its weight has faded to 0; an attack raised again mid-fade
  // carries on.
  attackTime_ = attackWeight_ > 0 ? attackTime_ + dt : 0;
  jumpLeft_ = std::fmax(0.0f, jumpLeft_ - dt);
  applyPose();

  // Comes last, so triggers still read as set in the choices above.
  table_.endFrame();
}

void HumanoidRig::applyPose() {
  lastBase_ = blendPoses(base_.from, rigClipPose(base_.clip, base_.time, stepsPerSecond), base_.blend);
  shown_ = lastBase_;
  if (attackWeight_ > 0) {
    const Pose aim = rigClipPose(RigClip::Attack, attackTime_, stepsPerSecond);
    for (int i = 0; i < kJoints; ++i)
      if (isUpperBody(i)) shown_.angles[i] = shown_.angles[i] + (aim.angles[i] - shown_.angles[i]) * attackWeight_;
  }
  for (int i = 0; i < kJoints; ++i) {
    Bone& b = joints_[i];
    if (!b.transform) continue;
    // Built from the rest rotation each time, so the offsets do not pile up from frame to frame.
    b.transform->setLocalRotation(b.rest * Quat::euler(shown_.angles[i]));
  }
  if (Transform* hips = joints_[Hips].transform) hips->setLocalPosition(joints_[Hips].restPosition - Vec3{0, shown_.drop, 0});
}

// Crouch, death and a jump in progress are left alone and still win in chooseBase().
void HumanoidRig::idle() {
  setBool("walk", false);
  setBool("run", false);
  setBool("attack", false);
}

void HumanoidRig::walk() {
  setBool("walk", true);
  setBool("run", false);
  setBool("attack", false);
}

void HumanoidRig::run() {
  setBool("run", true);
  setBool("walk", false);
  setBool("attack", false);
}

void HumanoidRig::attack() { setBool("attack", true); }
void HumanoidRig::jump() { jumpLeft_ = kRigJumpSeconds; }
void HumanoidRig::crouch(bool on) { setBool("crouch", on); }

void HumanoidRig::selectWeaponSet(std::string_view name) {
  for (const std::string& set : weaponSets)
    if (set == name) {
      if (weaponSetName != name) weaponSetName = set;
      showWeaponSet();
      return;
    }
  engine().log().line("ANIMATION: " + object().path() + ": HumanoidRig: no weapon set '" + std::string(name) + "'");
}

void HumanoidRig::showWeaponSet() {
  // With no set named, the objects keep the active state they already have.
  if (weaponSetName.empty()) return;
  for (size_t i = 0; i < weaponSets.size() && i < kMaxWeaponSets; ++i)
    if (Object* o = sets_[i]) {
      const bool on = weaponSets[i] == weaponSetName;
      if (o->activeSelf() != on) o->setActive(on);
    }
}

void HumanoidRig::setBodyVisible(bool visible) {
  bodyVisible_ = visible;
  if (Transform* hips = joints_[Hips].transform) hips->object().setActive(visible);
}

}  // namespace ovr
