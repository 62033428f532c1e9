/*
 * Finds its body once in onAlive; without one, the physics step applies no force.
 */
#include "flight/Engine.h"

#include "flight/body_lookup.h"

namespace ovr::flight {

void Engine::onAlive() { rigidbody_ = nearestBody(object()); }

void Engine::onPhysicsStep() {
  if (ovr::Rigidbody* body = rigidbody_.get()) body->addRelativeForce(Vec3::forward() * (thrust * throttle));
}

}  // namespace ovr::flight
