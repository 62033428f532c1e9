#include "player/TownRifle.h"

#include <cmath>

#include "enemies/HealthEnemeis.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "player/FixedButton.h"
#include "player/Shootable.h"

namespace ovr {
namespace {

// A soldier's collider may sit on a child of the object that carries its health.
HealthEnemeis* healthOf(Object* o) {
  for (; o; o = o->parent())
    if (HealthEnemeis* h = o->getComponent<HealthEnemeis>()) return h;
  return nullptr;
}

}  // namespace

void TownRifle::onFrame() {
  wait_ -= engine().time().deltaTime;
  const FixedButton* trigger = Trigger.get();
  if (!trigger || !trigger->Pressed || wait_ > 0) return;
  wait_ = Interval;
  fire();
}

void TownRifle::fire() {
  Camera* sight = Sight.get();
  if (!sight || !sight->isActiveAndEnabled()) sight = Camera::main(engine());
  if (!sight) return;
  ++Rounds;
  const Vec2 screen = engine().input().screenSize();
  const Vec3 origin = sight->transform().position();
  const Vec3 through = sight->screenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, 1});
  RaycastHit hit;
  if (!raycast(engine(), origin, (through - origin).normalized(), Range, static_cast<uint32_t>(Layers), hit)) return;
  if (HealthEnemeis* health = healthOf(hit.object)) {
    health->Hir(Damage);
    health->PlaySounad();
    ++Hits;
    return;
  }
  if (PushForce <= 0 || !hit.object || !hit.object->getComponent<Shootable>()) return;
  if (Rigidbody* body = hit.object->getComponent<Rigidbody>())
    body->addForceAtPosition((hit.point - origin).normalized() * PushForce, hit.point);
}

}  // namespace ovr
