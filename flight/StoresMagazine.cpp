#include "flight/StoresMagazine.h"

#include <algorithm>
#include <string>

#include "flight/Weapon.h"
#include "flight/WeaponDropper.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr::flight {

void StoresMagazine::onFirstFrame() {
  state_.assign(stations.size(), Station{});
  for (size_t i = 0; i < stations.size(); ++i)
    if (WeaponDropper* d = stations[i].get()) state_[i].store = d->weaponPrefab;
  left = Loads;
  show();
}

void StoresMagazine::onFrame() {
  const Rigidbody* body = getComponent<Rigidbody>();
  const Vec3 at = transform().position();
  const bool standing = body && body->velocity().length() < RearmSpeed && at.y < 5 && at.x >= RunwayX.x &&
                        at.x <= RunwayX.y && at.z >= RunwayZ.x && at.z <= RunwayZ.y;
  left = Loads;
  for (size_t i = 0; i < stations.size() && i < state_.size(); ++i) {
    WeaponDropper* d = stations[i].get();
    if (!d) continue;
    Station& s = state_[i];
    const bool held = d->wep.get() != nullptr;
    if (s.held && !held) ++s.released;
    s.held = held;
    if (standing) s.released = 0;
    d->weaponPrefab = s.released < Loads ? s.store : Ref<Weapon>{};
    left = std::min(left, Loads - s.released);
  }
  show();
}

void StoresMagazine::show() {
  if (left == shown_) return;
  shown_ = left;
  if (Text* t = Status.get())
    t->setText(left > 0 ? "Stores: " + std::to_string(left) + (left == 1 ? " load left" : " loads left")
                        : std::string("Out of stores: land to rearm"));
}

}  // namespace ovr::flight
