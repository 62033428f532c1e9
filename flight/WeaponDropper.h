// A weapon station under a wing: grows a store from its template, lets it go
// on "Fire3" with the aircraft's velocity plus a push down, and grows the next
// one reloadTime seconds later.
#pragma once

#include "flight/Weapon.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ovr::flight {

class WeaponDropper : public Component {
 public:
  static constexpr float kEjectSpeed = 5;  // metres per second along the station's down axis

  Ref<Weapon> weaponPrefab;
  float reloadTime = 4;
  Ref<Weapon> wep;
  float cooldown = 0;

  void Fire(Vec3 velocity);
  // Lets the store go whatever the input says: what Fire does once "Fire3" is down.
  void Release(Vec3 velocity);

  void onFrame() override;
};

}  // namespace ovr::flight
