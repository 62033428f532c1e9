#include "flight/Weapon.h"

#include "platform/engine.h"

namespace ovr::flight {

void Weapon::onAlive() { rigidbody_ = getComponent<ovr::Rigidbody>(); }

void Weapon::onFirstFrame() {
  if (Engine* motor = engine.get()) motor->throttle = 0;
  if (ovr::Rigidbody* body = rigidbody_.get()) body->isKinematic = true;
  if (ParticleEffect* t = trail.get()) t->stop();
}

void Weapon::Fire(Vec3 velocity) {
  if (Engine* motor = engine.get()) motor->throttle = 1;
  if (ovr::Rigidbody* body = rigidbody_.get()) {
    // Seeded by the store itself, so one store always tumbles the same way; this
    // restarts the shared sequence every other component draws from.
    const uint64_t id = (uint64_t{object().slotGeneration()} << 32) | object().slotIndex();
    Random& random = Component::engine().random();
    random.setSeed(id);
    // Dynamic first: the body keeps the velocities it is given from here on.
    body->isKinematic = false;
    body->setVelocity(velocity);
    body->setAngularVelocity(random.insideUnitSphere() * (kTumbleDegreesPerSecond * kDegToRad));
  }
  if (ParticleEffect* t = trail.get()) t->play();
}

}  // namespace ovr::flight
