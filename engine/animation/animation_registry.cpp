#include "engine/animation/animation_registry.h"

#include "engine/render/render_registry.h"
#include "platform/animation.h"
#include "platform/character.h"
#include "platform/joystick.h"
#include "platform/registry.h"

namespace ovr {

void registerAnimation(Registry& registry) {
  registry.add<HumanoidRig>("HumanoidRig")
      .field("stepsPerSecond", &HumanoidRig::stepsPerSecond, ranges::nonNegative)
      .field("blendTime", &HumanoidRig::blendTime, ranges::nonNegative)
      .field("weaponSets", &HumanoidRig::weaponSets)
      .field("weaponSet", &HumanoidRig::weaponSetName)
      .field("followSpeed", &HumanoidRig::followSpeed)
      .field("walkAbove", &HumanoidRig::walkAbove, ranges::any)
      .field("runAbove", &HumanoidRig::runAbove, ranges::any)
      .op("idle", &HumanoidRig::idle)
      .op("walk", &HumanoidRig::walk)
      .op("run", &HumanoidRig::run)
      .op("attack", &HumanoidRig::attack)
      .op("jump", &HumanoidRig::jump)
      .op("crouch", &HumanoidRig::crouch)
      .output("clip", &HumanoidRig::clip)
      .output("attackWeight", &HumanoidRig::attackWeight)
      .output("bodyVisible", &HumanoidRig::bodyVisible)
      .outputs(&animationParameterReadings<HumanoidRig>);
  registry.add<ThirdPersonCharacter>("ThirdPersonCharacter")
      .field("moveSpeed", &ThirdPersonCharacter::moveSpeed, ranges::nonNegative)
      .field("turnSpeed", &ThirdPersonCharacter::turnSpeed, ranges::any)
      .field("jumpSpeed", &ThirdPersonCharacter::jumpSpeed, ranges::nonNegative)
      .field("stepHeight", &ThirdPersonCharacter::stepHeight, ranges::nonNegative)
      .field("slopeLimit", &ThirdPersonCharacter::slopeLimit, ranges::nonNegative)
      .field("crouchHeight", &ThirdPersonCharacter::crouchHeight, ranges::nonNegative)
      .field("crouchSpeed", &ThirdPersonCharacter::crouchSpeed, ranges::nonNegative)
      .output("onGround", &ThirdPersonCharacter::onGround)
      .output("crouching", &ThirdPersonCharacter::crouching);
  registry.add<ThirdPersonUserControl>("ThirdPersonUserControl").field("joystick", &ThirdPersonUserControl::joystick);
}

}  // namespace ovr
