#include "player/on_foot_registry.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/registry.h"
#include "player/ControlSet.h"
#include "player/OwnThirdPersonController.h"
#include "player/ThridPersonInput.h"
#include "weapons/snuper.h"

namespace ovr {
namespace {

// The controls a controller cannot work without are designer slips when a scene leaves them empty.
std::string unset(std::initializer_list<std::pair<const char*, const RefBase*>> refs) {
  // Pairs are tried in list order and the first gap ends the search: with ShootButton and
  // CarButton both empty, the message names ShootButton, and CarButton comes up once that is set.
  for (const auto& [name, ref] : refs)
    if (!ref->target()) return std::string(name) + ": must name an object of the scene, and is not set";
  return {};
}

std::string controllerSlips(const OwnThirdPersonController& c) {
  // Taking each reference through its RefBase address lets controls of different types share one
  // list. The names are typed by hand, so keep them equal to the registered field names.
  return unset({{"LeftJoystick", &c.LeftJoystick}, {"ShootButton", &c.ShootButton}, {"JumpButton", &c.JumpButton},
                {"CrouchButton", &c.CrouchButton}, {"TouchField", &c.TouchField}, {"CarButton", &c.CarButton}});
}

// LeftJoystick and Button are registered below but not listed here, so leaving them empty gives no
// message.
std::string cameraSlips(const ThridPersonInput& c) { return unset({{"TouchField", &c.TouchField}}); }

}  // namespace

void registerOnFoot(Registry& r) {
  using C = OwnThirdPersonController;
  r.add<C>("OwnThirdPersonController")
      .field("LeftJoystick", &C::LeftJoystick)
      .field("ShootButton", &C::ShootButton)
      .field("JumpButton", &C::JumpButton)
      .field("CrouchButton", &C::CrouchButton)
      .field("TouchField", &C::TouchField)
      .field("JumpForce", &C::JumpForce, ranges::nonNegative)
      .output("CameraAngleY", &C::CameraAngleY, ranges::any)
      .output("CameraAngleSpeed", &C::CameraAngleSpeed, ranges::any)
      .output("CameraPosY", &C::CameraPosY, ranges::any)
      .output("CameraPosSpeed", &C::CameraPosSpeed, ranges::nonNegative)
      .output("isCrouching", &C::isCrouching)
      .output("CapCollider", &C::CapCollider)
      .output("carController", &C::carController)
      .field("CarButton", &C::CarButton)
      .output("Cooldown", &C::Cooldown, ranges::nonNegative)
      .check(&controllerSlips);
  r.add<ThridPersonInput>("ThridPersonInput")
      .field("LeftJoystick", &ThridPersonInput::LeftJoystick)
      .field("Button", &ThridPersonInput::Button)
      .field("TouchField", &ThridPersonInput::TouchField)
      .output("Control", &ThridPersonInput::Control)
      .output("CameraAngle", &ThridPersonInput::CameraAngle, ranges::any)
      .output("CameraAngleSpeed", &ThridPersonInput::CameraAngleSpeed, ranges::any)
      .check(&cameraSlips);
  r.add<snuper>("snuper")
      .field("ZoomSnuper", &snuper::ZoomSnuper)
      .field("CameraSnper", &snuper::CameraSnper)
      .field("TouchField", &snuper::TouchField)
      .field("CameraAngleY", &snuper::CameraAngleY, ranges::any)
      .field("CameraPosY", &snuper::CameraPosY, ranges::any)
      .field("CameraPosZ", &snuper::CameraPosZ, ranges::any)
      .output("CameraAngleSpeed", &snuper::CameraAngleSpeed, ranges::any)
      .output("CameraPosSpeed", &snuper::CameraPosSpeed, ranges::nonNegative)
      .field("pointcamiraRotet", &snuper::pointcamiraRotet);
  r.add<ControlSet>("ControlSet")
      .field("objects", &ControlSet::objects)
      .field("components", &ControlSet::components)
      .field("shownAtStart", &ControlSet::shownAtStart)
      .op("show", &ControlSet::show);
}

}  // namespace ovr
