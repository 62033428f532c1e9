/*
 * Lists three components in the registry under string names, each with its members as fields,
 * callable ops or readable outputs. The rig and the character have no link to each other here.
 * ThirdPersonUserControl feeds the character through move() and so exposes only its joystick.
 */
#include "engine/animation/animation_registry.h"

#include "engine/render/render_registry.h"
#include "platform/animation.h"
#include "platform/character.h"
#include "platform/joystick.h"
#include "platform/registry.h"

namespace ovr {

void registerAnimation(Registry& registry) {
  // The string "weaponSet" binds weaponSetName, so the two differ. Death has no op: chooseBase()
  // picks it from the "Die" parameter.
  registry.add<HumanoidRig>("HumanoidRig")
      .field("stepsPerSecond", &HumanoidRig::stepsPerSecond)
      .field("blendTime", &HumanoidRig::blendTime)
      .field("weaponSets", &HumanoidRig::weaponSets)
      .field("weaponSet", &HumanoidRig::weaponSetName)
      .field("followSpeed", &HumanoidRig::followSpeed)
      .field("walkAbove", &HumanoidRig::walkAbove)
      .field("runAbove", &HumanoidRig::runAbove)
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
  // crouchSpeed is a factor on moveSpeed, not a speed: with moveSpeed 4 and crouchSpeed 0.5 a
  // crouched character moves at 2.
  registry.add<ThirdPersonCharacter>("ThirdPersonCharacter")
      .field("moveSpeed", &ThirdPersonCharacter::moveSpeed)
      .field("turnSpeed", &ThirdPersonCharacter::turnSpeed)
      .field("jumpSpeed", &ThirdPersonCharacter::jumpSpeed)
      .field("stepHeight", &ThirdPersonCharacter::stepHeight)
      .field("slopeLimit", &ThirdPersonCharacter::slopeLimit)
      .field("crouchHeight", &ThirdPersonCharacter::crouchHeight)
      .field("crouchSpeed", &ThirdPersonCharacter::crouchSpeed)
      .output("onGround", &ThirdPersonCharacter::onGround)
      .output("crouching", &ThirdPersonCharacter::crouching);
  registry.add<ThirdPersonUserControl>("ThirdPersonUserControl").field("joystick", &ThirdPersonUserControl::joystick);
}

}  // namespace ovr
