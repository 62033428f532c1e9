// The character-animation package: an animation controller with named bool
// parameters ("run", "Fier", "Die", "ZombeiAttack", "isFiring") that drive the
// character's poses, and weapon sets chosen by name.
#pragma once

#include <functional>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"

namespace ovr {

class Object;
class Transform;

class AnimationController : public Component {
 public:
  virtual void setBool(std::string_view name, bool value) = 0;
  virtual bool getBool(std::string_view name) const = 0;
  virtual void setFloat(std::string_view name, float value) = 0;
  virtual float getFloat(std::string_view name) const = 0;
  virtual void setTrigger(std::string_view name) = 0;
  // Every parameter set so far, in the order first set; bools (and triggers)
  // report whether they are on.
  using ParameterVisitor = std::function<void(std::string_view name, float value, bool isBool)>;
  virtual void visitParameters(const ParameterVisitor& visit) const = 0;
};

// The named parameters of an animation controller: floats, bools, and triggers
// (a bool that holds for one frame). A new name takes room the first time it is
// set; after that setting and reading allocate nothing.
class ParameterTable {
 public:
  // A controller's handful of parameters fit from the start, so the first
  // frame that sets each allocates nothing.
  ParameterTable() { parameters_.reserve(kUsualParameters); }
  void setFloat(std::string_view name, float value);
  void setBool(std::string_view name, bool value);
  void setTrigger(std::string_view name);
  float getFloat(std::string_view name) const;
  bool getBool(std::string_view name) const { return getFloat(name) != 0; }
  // Triggers go back to off: once a frame, after the pose has read them.
  void endFrame();
  void visit(const AnimationController::ParameterVisitor& visitor) const;

 private:
  struct Parameter {
    std::string name;
    float value = 0;
    bool trigger = false;
    bool isBool = false;
  };
  Parameter& entry(std::string_view name);
  const Parameter* find(std::string_view name) const;
  static constexpr size_t kUsualParameters = 8;
  std::vector<Parameter> parameters_;
};

// An animation controller whose parameters live in a ParameterTable.
template <class Base>
class TableAnimation : public Base {
 public:
  void setBool(std::string_view name, bool value) override { table_.setBool(name, value); }
  bool getBool(std::string_view name) const override { return table_.getBool(name); }
  void setFloat(std::string_view name, float value) override { table_.setFloat(name, value); }
  float getFloat(std::string_view name) const override { return table_.getFloat(name); }
  // A trigger holds its bool for one frame.
  void setTrigger(std::string_view name) override { table_.setTrigger(name); }
  void visitParameters(const AnimationController::ParameterVisitor& visit) const override { table_.visit(visit); }

 protected:
  ParameterTable table_;
};

// What the third-person controller asks of its character: a locomotion clip
// (idle, walk, run) or the attack, called every frame; a jump played once per
// call; the crouched pose on or off; and the weapon set held by name.
class CharacterAnimation : public AnimationController {
 public:
  virtual void idle() = 0;
  virtual void walk() = 0;
  virtual void run() = 0;
  virtual void attack() = 0;
  virtual void jump() = 0;
  virtual void crouch(bool on) = 0;
  virtual void selectWeaponSet(std::string_view name) = 0;
  virtual const std::string& weaponSet() const = 0;
  // The whole body drawn or hidden (a character inside a car).
  virtual void setBodyVisible(bool visible) = 0;
};

enum class RigClip : uint8_t { Idle, Walk, Run, Attack, Jump, Crouch, Die };
std::string_view rigClipName(RigClip clip);

// A jointed humanoid posed by clips. The joints are the children of its object
// named Hips, Spine, Head, LeftArm, RightArm, LeftForearm, RightForearm,
// LeftLeg, RightLeg, LeftShin and RightShin, found anywhere below it; a
// missing joint is simply not posed. The lower body plays the base clip (idle,
// walk, run, crouch, jump or die), the upper body the attack on top of it, and
// every change of clip blends from the pose shown over `blendTime` seconds.
//
// The bool parameters drive it as well as the operations do: "walk", "run",
// "crouch", "jump" (one jump as it rises), "Die", and for the attack "Fier",
// "isFiring", "ZombeiAttack" or "attack"; see followSpeed for a body moved by
// something else. Weapon sets are children named after
// `weaponSets`; the one selected is shown and the others hidden.
class HumanoidRig : public TableAnimation<CharacterAnimation> {
 public:
  static constexpr int kJoints = 11;
  enum Joint : uint8_t { Hips, Spine, Head, LeftArm, RightArm, LeftForearm, RightForearm, LeftLeg, RightLeg, LeftShin, RightShin };

  float stepsPerSecond = 1.6f;  // walking strides a second; running doubles them
  float blendTime = 0.2f;       // seconds from one clip to the next
  List<std::string> weaponSets{"Rifle", "Cube"};
  std::string weaponSetName;    // the set shown from the start; none: every set is shown
  // With neither "walk" nor "run" set, or while attacking, walk or run by how fast the
  // object itself moves (a character walked by its navigation agent).
  bool followSpeed = true;
  float walkAbove = 0.3f, runAbove = 3.2f;  // units a second

  void onFirstFrame() override;
  void onFrame() override;

  void idle() override;
  void walk() override;
  void run() override;
  void attack() override;
  void jump() override;
  void crouch(bool on) override;
  // An unknown set writes one error line and keeps the set shown.
  void selectWeaponSet(std::string_view name) override;
  const std::string& weaponSet() const override { return weaponSetName; }
  void setBodyVisible(bool visible) override;
  bool bodyVisible() const { return bodyVisible_; }

  // What it shows: the base clip, and how far the attack covers the upper body (0..1).
  RigClip baseClip() const { return base_.clip; }
  std::string clip() const { return std::string(rigClipName(base_.clip)); }
  float attackWeight() const { return attackWeight_; }
  // How far the base layer has blended into its clip (0..1).
  float blend() const { return base_.blend; }
  // Local Euler degrees of a joint as posed in the last frame, relative to its rest.
  Vec3 jointAngles(Joint joint) const { return shown_.angles[joint]; }
  // How far the hips were lowered in the last frame.
  float hipsDrop() const { return shown_.drop; }
  bool bound(Joint joint) const { return joints_[joint].transform != nullptr; }

  struct Pose {
    std::array<Vec3, kJoints> angles{};
    float drop = 0;
  };

 private:
  struct Bone {
    Transform* transform = nullptr;
    Quat rest;
    Vec3 restPosition;
  };
  struct Layer {
    RigClip clip = RigClip::Idle;
    float time = 0;   // seconds into the clip
    float blend = 1;  // 0 just changed, 1 fully in the clip
    Pose from;        // what was shown when the clip changed
  };

  RigClip chooseBase() const;
  bool attacking() const;
  void applyPose();
  void showWeaponSet();

  static constexpr int kMaxWeaponSets = 4;
  std::array<Bone, kJoints> joints_{};
  std::array<Object*, kMaxWeaponSets> sets_{};
  Pose lastBase_;
  Layer base_;
  Pose shown_;
  float attackWeight_ = 0;
  float jumpLeft_ = 0;  // seconds of the jump clip still to play
  float attackTime_ = 0;
  bool bodyVisible_ = true;
  bool wasJumpSet_ = false;
  Vec3 lastPosition_;
  float speed_ = 0;  // of the object, smoothed over a few frames
};

}  // namespace ovr
