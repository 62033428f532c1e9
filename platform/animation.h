// The character-animation package: an animation controller with named bool
// parameters ("run", "Fier", "Die", "ZombeiAttack", "isFiring") that drive the
// character's poses, and weapon sets chosen by name.
#pragma once

#include <functional>
#include <string_view>

#include "platform/component.h"

namespace ovr {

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

class CharacterAnimation : public Component {
 public:
  // Idle, walk, run, attack, jump and crouch, as the third-person controller asks.
  virtual void setMove(float forward, float turn, bool crouch, bool onGround, float jump) = 0;
  virtual void selectWeaponSet(std::string_view name) = 0;
};

}  // namespace ovr
