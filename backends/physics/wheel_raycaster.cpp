#include "backends/physics/wheel_raycaster.h"

#include <btBulletDynamicsCommon.h>

namespace ovr::physics {

namespace {

class WheelRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis, uint32_t layerMask)
      : ClosestRayResultCallback(from, to), chassis_(chassis), layerMask_(layerMask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  bool accepts(const btCollisionObject* o) const {
    return o != &chassis_ && !isTriggerObject(o) && ((layerMask_ >> objectLayer(o)) & 1u);
  }

 private:
  const btCollisionObject& chassis_;
  uint32_t layerMask_;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  WheelRay ray(from, to, chassis_, layers_[size_t(objectLayer(&chassis_))]);
  world_.rayTest(from, to, ray);
  // The swept bodies are outside the broadphase the ray walks: each one the
  // ray's box meets is tried, clipped to the nearest hit so far.
  if ((layers_[size_t(objectLayer(&chassis_))] & swept_.layerMask()) != 0) {
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    btTransform start, end;
    start.setIdentity();
    start.setOrigin(from);
    end.setIdentity();
    end.setOrigin(to);
    for (const KinematicSweep::Member& m : swept_.members())
      if (Intersect(box, m.box) && ray.accepts(m.object))
        btCollisionWorld::rayTestSingle(start, end, m.object, m.object->getCollisionShape(),
                                        m.object->getWorldTransform(), ray);
  }
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
}

}  // namespace ovr::physics
