#include "player/player_registry.h"

#include "platform/registry.h"
#include "player/FixedButton.h"
#include "player/FixedTouchField.h"
#include "player/HitMarker.h"
#include "player/Shootable.h"
#include "player/SwitchWeapon.h"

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
}

}  // namespace ovr
