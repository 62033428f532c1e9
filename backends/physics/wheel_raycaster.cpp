/*
 * Finds the ground under a wheel with one nearest-hit query against the Bullet world, filtered by
 * the chassis's own row of the layer matrix, and hands the hit back in the form Bullet's vehicle
 * expects.
 */
#include "backends/physics/wheel_raycaster.h"

#include <btBulletDynamicsCommon.h>

namespace ovr::physics {

namespace {

class WheelRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis, uint32_t layerMask)
      : ClosestRayResultCallback(from, to), chassis_(chassis), layerMask_(layerMask) {}
  // Replaces Bullet's group and mask test outright; the base version is not consulted.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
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
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  // 0 at `from`, 1 at `to`: a hit 0.5 m along a 2 m ray gives 0.25.
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
}

}  // namespace ovr::physics
