#include "enemies/enemy_gun.h"

#include <cmath>

#include "enemies/Destro.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr {
namespace {

constexpr int kRays = 2;
// Frames a second the marks' lifetime is counted in, and the frames a removed
// mark waits before it can be used again.
constexpr float kFramesPerSecond = 60;
constexpr size_t kFramesBeforeReuse = 3;

// Up along the surface normal, so an impact lies flat on what it struck.
Quat upAlong(Vec3 normal) {
  // A nearly vertical normal is almost parallel to up and their cross product would shrink toward
  // zero, so forward stands in; for (0, 1, 0) the cross is taken with forward.
  const Vec3 across = std::fabs(normal.y) < 0.99f ? Vec3::up() : Vec3::forward();
  return Quat::lookRotation(cross(across, normal), normal);
}

}  // namespace

void EnemyGun::onAlive() {
  // Every gun may fire at once, each placing one of each mark a frame, and a
  // mark stays for its lifetime: that many are built now, so a volley of more
  // guns than ever before still allocates nothing. Each gun asks for all the
  // guns alive so far, so the last one to come alive asks for the scene's whole.
  size_t guns = 0;
  bool counted = false;
  engine().forEachComponent([&](Component& c) {
    if (dynamic_cast<EnemyGun*>(&c)) ++guns;
    counted = counted || &c == this;
    return true;
  });
  if (!counted) ++guns;
  for (const Ref<Object>& mark : BulletHole) {
    if (!mark) continue;
    const Destro* life = mark->getComponent<Destro>();
    const size_t frames = (life ? static_cast<size_t>(std::ceil(life->Damege * kFramesPerSecond)) : 0) + kFramesBeforeReuse;
    engine().prepareCopies(*mark, guns * frames);
  }
}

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
