#include "backends/physics/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace ovr::physics {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  // Two colliders without a body never move by physics: nothing to report.
  if (a->isStaticObject() && b->isStaticObject()) return false;
  return (layers_[size_t(objectLayer(a))] >> objectLayer(b)) & 1u;
}

bool EventDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
  // Two sleepers keep the manifold they had (so a resting pair stays touching)
  // without paying for the narrowphase.
  if (!body0->isActive() && !body1->isActive()) return false;
  return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
}

bool EventDispatcher::needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) {
  if (!body0->hasContactResponse() || !body1->hasContactResponse()) return false;
  return !body0->isStaticOrKinematicObject() || !body1->isStaticOrKinematicObject();
}

}  // namespace ovr::physics
