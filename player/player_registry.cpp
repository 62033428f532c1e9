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
  r.add<HitMarker>("HitMarker").field("Marker", &HitMarker::Marker).field("showSeconds", &HitMarker::showSeconds, ranges::any);
  r.add<FixedTouchField>("FixedTouchField")
      .field("TouchDist", &FixedTouchField::TouchDist, ranges::any)
      .field("PointerOld", &FixedTouchField::PointerOld, ranges::any)
      .field("Pressed", &FixedTouchField::Pressed);
  r.add<SwitchWeapon>("SwitchWeapon");
  r.add<Shootable>("Shootable");
  r.add<TownRifle>("TownRifle")
      .field("Trigger", &TownRifle::Trigger)
      .field("Sight", &TownRifle::Sight)
      .field("Damage", &TownRifle::Damage, ranges::nonNegative)
      .field("Interval", &TownRifle::Interval, ranges::nonNegative)
      .field("Range", &TownRifle::Range, ranges::positive)
      .field("PushForce", &TownRifle::PushForce, ranges::nonNegative)
      .field("Layers", &TownRifle::Layers, ranges::any)
      .output("Rounds", &TownRifle::Rounds, ranges::nonNegative)
      .output("Hits", &TownRifle::Hits, ranges::nonNegative)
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
      .field("Spell", &ControlHints::Spell, ranges::positive);
}

}  // namespace ovr
