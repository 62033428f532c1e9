#include "enemies/HealthEnemeis.h"

#include "enemies/bullet_tag.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/engine.h"
#include "weapons/rate_limited_sound.h"

namespace ovr {
namespace {

constexpr float kContactDamage = 0.4f;
constexpr float kInsideDamagePerFrame = 1;

}  // namespace

void HealthEnemeis::onFirstFrame() { health = haethEnemeyLevel::m_heathEnemy; }

void HealthEnemeis::onFrame() {
  const bool soundDue = EffectFier;
  EffectFier = false;
  // The bar shows the health before this frame's loss inside a "Bullet" volume.
  const float fill = health / MaxHeath;
  if (DamgeShotFier && !engine().time().stopped()) health -= AddDamge + kInsideDamagePerFrame;
  // A missing bar or sound source skips only its own step.
  if (HealthImge) HealthImge->setFillAmount(fill);
  if (soundDue && sourrce) PlayShot();
}

void HealthEnemeis::PlayShot() { startRateLimited(engine(), sourrce, time, tiemEnd, Clip); }

void HealthEnemeis::onContactBegin(const Contact& contact) {
  if (!contact.otherObject || !contact.otherObject->compareTag(kBulletTag)) return;
  EffectFier = true;
  health -= AddDamge + kContactDamage;
}

void HealthEnemeis::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(kBulletTag)) return;
  DamgeShotFier = true;
  EffectFier = true;
}

void HealthEnemeis::onTriggerExit(Collider& other) {
  if (other.object().compareTag(kBulletTag)) DamgeShotFier = false;
}

}  // namespace ovr
