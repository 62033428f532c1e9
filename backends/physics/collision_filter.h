// Decides which pairs Bullet tests and which it answers with impulses.
//
// Bullet's default filter groups skip kinematic-kinematic and kinematic-static
// pairs; we need their contacts and trigger overlaps reported, so every object
// enters the broadphase with the same group and this filter decides: a pair is
// tested when at least one side has a body and the two layers collide.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <array>
#include <cstdint>

#include "backends/physics/physics_types.h"

namespace ovr::physics {

// Bit b of masks[a] is set when layer a collides with layer b (kept symmetric).
using LayerMatrix = std::array<uint32_t, kLayerCount>;

// A collision object's layer lives in its user index 2 (set by the world).
inline int objectLayer(const btCollisionObject* o) { return o->getUserIndex2(); }
inline bool isTriggerObject(const btCollisionObject* o) { return o->hasContactResponse() == false; }

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerMatrix& layers_;
};

// Lets kinematic and static pairs reach the narrowphase, but never lets two
// bodies without dynamics (or a trigger) push each other.
class EventDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
  bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

}  // namespace ovr::physics
