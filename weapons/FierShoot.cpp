#include "weapons/FierShoot.h"

#include "platform/engine.h"

namespace ovr {

void FierShoot::onFrame() {
  // One shot a frame: none while game time stands.
  if (engine().time().stopped()) return;
  const Transform& p = point->transform();
  Object* shot = engine().spawn(*Fier, p.position(), p.rotation());
  if (!shot) return;
  const Vec3 ahead = p.forward();
  shot->transform().setPosition(transform().position() + ahead * kAhead);
  rb = shot->getComponent<Rigidbody>();
  rb->setVelocity(ahead * kSpeed);
}

}  // namespace ovr
