/*
 * Looks the guns up afresh on each press and release, then calls the given action on every one
 * found.
 */
#include "weapons/GunTrigger.h"

#include "weapons/FierGan.h"

namespace ovr {

void GunTrigger::forEachGun(void (FierGan::*action)()) {
  guns_.clear();
  mount->getComponentsInChildren<FierGan>(guns_);
  for (FierGan* gun : guns_) (gun->*action)();
}

void GunTrigger::pull() { forEachGun(&FierGan::rottetGun); }
void GunTrigger::letGo() { forEachGun(&FierGan::StoprottetGun); }

}  // namespace ovr
