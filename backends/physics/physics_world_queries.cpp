// Queries: the first hit along a ray (nearest_ray.h), and everything inside a sphere.
#include <algorithm>
#include <cmath>
#include <string>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_world.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

namespace {

// Bit n of the mask stands for layer n. For an object on layer 3, mask 8 gives 8 >> 3 = 1 and
// passes, while mask 7 gives 0 and fails.
bool accepts(const btCollisionObject* o, uint32_t layerMask, TriggerQuery triggers) {
  if (!((layerMask >> objectLayer(o)) & 1u)) return false;
  return triggers == TriggerQuery::Include || !isTriggerObject(o);
}

// Collects the ids of colliders touching the probe during one contactTest. It writes straight into
// the caller's vector, which must be empty at the start for the check on repeats to hold.
class Overlaps final : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(std::vector<ColliderId>& out, uint32_t layerMask, TriggerQuery triggers)
      : out_(out), layerMask_(layerMask), triggers_(triggers) {}
  // Replaces Bullet's own group and mask test, and runs before the narrowphase, so refused objects
  // cost no contact work.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports points that are close but still apart; a positive distance is such a
    // gap, not an overlap.
    if (cp.getDistance() > 0) return 0;
    // The query sphere is one side; Bullet may hand either order.
    const btCollisionObject* o = w0->getCollisionObject() == &probe ? w1->getCollisionObject() : w0->getCollisionObject();
    const ColliderId id{uint32_t(o->getUserIndex()), uint32_t(o->getUserIndex3())};
    // Bullet reports each object's points together, so a repeat is the last one.
    if (out_.empty() || !(out_.back() == id)) out_.push_back(id);
    return 0;
  }
  // Public because overlapSphere gives it a shape and place. Its address is how addSingleResult
  // tells the probe from the object it met.
  btCollisionObject probe;

 private:
  std::vector<ColliderId>& out_;
  uint32_t layerMask_;
  TriggerQuery triggers_;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            TriggerQuery triggers) const {
  const Vec3 dir = direction.normalized();
  if (dir.sqrLength() < 0.5f || !std::isfinite(dir.x + dir.y + dir.z)) {
    s_->error("ray direction must be a non-zero finite vector");
    return std::nullopt;
  }
  if (!(maxDistance > 0)) return std::nullopt;  // NaN and non-positive lengths hit nothing
  NearestHit found;
  if (!s_->nearestRay.cast(*s_->broadphase, s_->sweep, toBt(origin), toBt(dir), maxDistance, layerMask, triggers, found))
    return std::nullopt;
  const btCollisionObject* o = found.object;
  const uint32_t slot = uint32_t(o->getUserIndex());
  const float distance = float(found.distance);
  return RayHit{{slot, uint32_t(o->getUserIndex3())}, s_->colliders[slot].userData, origin + dir * distance,
                toVec3(found.normal), distance};
}

void PhysicsWorld::overlapSphere(Vec3 centre, float radius, std::vector<ColliderId>& out, uint32_t layerMask,
                                 TriggerQuery triggers) const {
  out.clear();
  if (!(radius > 0) || !std::isfinite(radius)) {
    s_->error("overlap sphere radius must be positive and finite, got " + std::to_string(radius));
    return;
  }
  btSphereShape sphere(radius);
  Overlaps query(out, layerMask, triggers);
  query.probe.setCollisionShape(&sphere);
  btTransform t;
  t.setIdentity();
  t.setOrigin(toBt(centre));
  query.probe.setWorldTransform(t);
  s_->world->contactTest(&query.probe, query);
  // The swept bodies are outside the broadphase the test walks.
  if (!(layerMask & s_->sweep.layerMask())) return;
  btVector3 lo, hi;
  sphere.getAabb(t, lo, hi);
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  for (const KinematicSweep::Member& m : s_->sweep.members())
    if (accepts(m.object, layerMask, triggers) && Intersect(box, m.box))
      s_->world->contactPairTest(&query.probe, m.object, query);
}

}  // namespace ovr::physics
