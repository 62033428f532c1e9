#include "player/player_registry.h"

#include "platform/registry.h"
#include "player/ControlHints.h"
#include "player/DriveControls.h"
#include "player/OwnThirdPersonController.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"
#include "player/HitMarker.h"
#include "player/Shootable.h"
#include "player/SwitchWeapon.h"
#include "player/TownRifle.h"

namespace ovr {

void registerPlayer(Registry& r) {
  r.add<FixedButton>("FixedButton").field("Pressed", &FixedButton::Pressed);
  r.add<HitMarker>("HitMarker").field("Marker", &HitMarker::Marker).field("showSeconds", &HitMarker::showSeconds);
  r.add<FixedTouchField>("FixedTouchField")
      .field("TouchDist", &FixedTouchField::TouchDist)
      .field("PointerOld", &FixedTouchField::PointerOld)
      .field("Pressed", &FixedTouchField::Pressed);
  r.add<SwitchWeapon>("SwitchWeapon");
  r.add<Shootable>("Shootable");
  r.add<TownRifle>("TownRifle")
      .field("Trigger", &TownRifle::Trigger)
      .field("Sight", &TownRifle::Sight)
      .field("Damage", &TownRifle::Damage)
      .field("Interval", &TownRifle::Interval)
      .field("Range", &TownRifle::Range)
      .field("PushForce", &TownRifle::PushForce)
      .field("Layers", &TownRifle::Layers)
      .output("Rounds", &TownRifle::Rounds)
      .output("Hits", &TownRifle::Hits)
      .op("fire", &TownRifle::fire);
  r.add<DriveControls>("DriveControls")
      .field("Controller", &DriveControls::Controller)
      .field("OnFoot", &DriveControls::OnFoot)
      .field("InCar", &DriveControls::InCar)
      .output("driving", &DriveControls::driving);
  r.add<ControlHints>("ControlHints")
      .field("Line", &ControlHints::Line)
      .field("Controls", &ControlHints::Controls)
      .field("Hints", &ControlHints::Hints)
      .field("Spell", &ControlHints::Spell);
}

}  // namespace ovr
