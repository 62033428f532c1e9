// What the soldiers' two guns share: while a fire switch is on, the muzzle
// effect shows and two rays a frame go out from the muzzle, each placing its
// impact object where it hits, up along the surface. The switch itself is
// the global one (shootEnemy) or the gun's own (GunSwa).
#pragma once

#include "platform/component.h"
#include "platform/input.h"
#include "platform/list.h"
#include "platform/ref.h"

namespace ovr {

class EnemyGun : public Component {
 public:
  float BulletDistens = 0;
  Ref<Object> RecastSpanw;
  List<Ref<Object>> BulletHole;
  Ref<Object> OdgectHit;
  Ref<Object> EffectsFire;
  ovr::Key Key = ovr::Key::None;

  void onAlive() override;

 protected:
  // The test key: down turns the switch on, up turns it off; otherwise it is left as it is.
  void readKey(bool& fireSwitch) const;
  void fire(bool on);
};

}  // namespace ovr
