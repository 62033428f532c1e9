#include "weapons/BulletPlayer.h"

#include <string_view>

#include "enemies/HealthEnemeis.h"
#include "platform/engine.h"

namespace ovr {
namespace {

constexpr std::string_view kDamageBonusKey = "Bulletfier211";
constexpr std::string_view kEnemyTag = "Enemy";

// The enemy's health sits on the body's object or on an object above it.
HealthEnemeis* healthOf(Object& body) {
  for (Object* o = &body; o; o = o->parent())
    if (auto* h = o->getComponent<HealthEnemeis>()) return h;
  return nullptr;
}

}  // namespace

void BulletPlayer::onFrame() {
  SettingsStore& store = engine().store();
  if (store.hasKey(kDamageBonusKey)) AddDamge = store.getFloat(kDamageBonusKey);
}

void BulletPlayer::onContactBegin(const Contact& contact) {
  if (!contact.otherObject || !contact.otherObject->compareTag(kEnemyTag)) return;
  if (HealthEnemeis* h = healthOf(*contact.otherObject)) h->health -= AddDamge + kBaseDamage;
}

}  // namespace ovr
