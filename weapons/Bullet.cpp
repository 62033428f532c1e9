#include "weapons/Bullet.h"

#include "enemies/HealthEnemeis.h"
#include "enemies/HealthEnemy.h"
#include "enemies/Herth.h"
#include "platform/engine.h"
#include "weapons/fire_points.h"

namespace ovr {
namespace {

constexpr float kJitter = 0.1f;
// A frame of 1/500 s or longer moves the full unit.
constexpr float kStepRate = 500;
// The sideways probe has no length limit of its own.
constexpr float kProbeLength = 1e5f;

}  // namespace

void Bullet::onFirstFrame() {
  // The player's health sits on the player object: one tag look-up, not a scan of every component.
  if (Object* player = engine().findWithTag("Player")) Damege = player->getComponent<Herth>();
  forwardBullet = engine().findWithTag(kForwardBulletTag);
}

void Bullet::onFrame() {
  Engine& e = engine();
  Transform& t = transform();
  const float r = e.random().range(-kJitter, kJitter);
  const float step = clamp01(kStepRate * e.time().deltaTime);
  // Per frame, not per second: the bullet's speed is the frame rate.
  t.setPosition(t.position() + (t.forward() + t.up() * r) * step);
  e.remove(object(), kLifetime);
  probeFrom_ = t.position();
  probeDir_ = t.right();
  probeHeld_ = true;
}

void Bullet::damge() {
  if (!probeHeld_) return;
  RaycastHit h;
  Object* target = raycast(engine(), probeFrom_, probeDir_, kProbeLength, kAllLayers, h) ? h.object : nullptr;
  HealthEnemeis* health = target ? target->getComponent<HealthEnemeis>() : nullptr;
  if (!health) return;
  headShoot = health;
  health->health -= 1;
  engine().log().line("Dameg");
}

}  // namespace ovr
