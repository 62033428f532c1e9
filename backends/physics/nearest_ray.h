// The first collider along a ray, found without Bullet's per-object convex
// cast: the broadphase trees are walked nearest box first, and a subtree that
// starts beyond the nearest hit so far is never opened, so an endless ray
// costs about as much as a short one. Boxes and spheres are hit exactly
// (the answer Bullet's iterative cast converges to); other shapes go through
// Bullet's own single-object ray test, clipped to the nearest hit so far.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "backends/physics/kinematic_sweep.h"
#include "backends/physics/physics_types.h"

namespace ovr::physics {

struct NearestHit {
  const btCollisionObject* object = nullptr;
  btScalar distance = 0;
  btVector3 normal{0, 0, 0};
};

class NearestRay {
 public:
  // `direction` is of unit length; `maxDistance` may be kInfinity. A ray that
  // starts inside a box or sphere does not hit it, as with Bullet's own test.
  // The swept bodies, outside the trees, are tested after them.
  bool cast(const btDbvtBroadphase& broadphase, const KinematicSweep& swept, const btVector3& origin,
            const btVector3& direction, btScalar maxDistance, uint32_t layerMask, TriggerQuery triggers,
            NearestHit& hit);

 private:
  static constexpr size_t kStackAhead = 1024;
  struct Entry {
    const btDbvtNode* node;
    btScalar enter;  // where the ray enters the node's box
  };
  btScalar enter(const btDbvtVolume& box, btScalar limit) const;
  void walk(const btDbvtNode* root);
  void test(const btCollisionObject& o);

  // Kept between casts, with room for a deep tree from the start: a cast allocates nothing.
  std::vector<Entry> stack_ = std::vector<Entry>(kStackAhead);
  btVector3 origin_, direction_, inverse_;
  bool near_[3] = {false, false, false};  // per axis: the ray meets the box's upper face first
  btScalar best_ = 0;
  uint32_t layerMask_ = 0;
  TriggerQuery triggers_ = TriggerQuery::Ignore;
  NearestHit found_;
  const btDbvtBroadphase* broadphase_ = nullptr;
  const KinematicSweep* swept_ = nullptr;
};

}  // namespace ovr::physics
