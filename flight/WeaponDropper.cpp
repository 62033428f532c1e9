#include "flight/WeaponDropper.h"

#include "platform/engine.h"

namespace ovr::flight {

void WeaponDropper::onFrame() {
  cooldown -= engine().time().deltaTime;
  const Weapon* prefab = weaponPrefab.get();
  if (cooldown > 0 || wep || !prefab) return;
  const Transform& t = transform();
  if (Object* store = engine().spawn(prefab->object(), t.position(), t.rotation(), &object()))
    wep = store->getComponent<Weapon>();
}

void WeaponDropper::Fire(Vec3 velocity) {
  if (engine().input().buttonDown("Fire3")) Release(velocity);
}

void WeaponDropper::Release(Vec3 velocity) {
  Weapon* store = wep.get();
  if (!store) return;
  cooldown = reloadTime;
  store->transform().setParent(nullptr, true);
  store->Fire(velocity - transform().up() * kEjectSpeed);
  wep = nullptr;
}

}  // namespace ovr::flight
