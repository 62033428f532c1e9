/*
 * Derived guns pass their own switch through readKey, which may change it, and then to fire, which
 * acts on its value for this frame.
 */
#include "enemies/enemy_gun.h"

#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr {
namespace {

// Also the number of BulletHole elements used: ray i places element i.
constexpr int kRays = 2;

// Up along the surface normal, so an impact lies flat on what it struck.
Quat upAlong(Vec3 normal) {
  // A nearly vertical normal is almost parallel to up and their cross product would shrink toward
  // zero, so forward stands in; for (0, 1, 0) the cross is taken with forward.
  const Vec3 across = std::fabs(normal.y) < 0.99f ? Vec3::up() : Vec3::forward();
  return Quat::lookRotation(cross(across, normal), normal);
}

}  // namespace

void EnemyGun::readKey(bool& fireSwitch) const {
  const Input& in = engine().input();
  if (in.keyDown(Key)) fireSwitch = true;
  else if (in.keyUp(Key)) fireSwitch = false;
}

void EnemyGun::fire(bool on) {
  if (!on) {
    if (Object* e = EffectsFire.get()) e->setActive(false);
    return;
  }
  if (Object* e = EffectsFire.get()) e->setActive(true);
  const Transform& muzzle = RecastSpanw->transform();
  for (int i = 0; i < kRays; ++i) {
    RaycastHit hit;
    // A miss places nothing and leaves OdgectHit at the last object struck.
    if (!raycast(engine(), muzzle.position(), muzzle.forward(), BulletDistens, kAllLayers, hit)) continue;
    OdgectHit = hit.object;
    engine().spawn(*BulletHole[i], hit.point, upAlong(hit.normal));
  }
}

}  // namespace ovr
