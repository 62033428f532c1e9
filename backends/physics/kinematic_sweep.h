// Kinematic bodies that stay out of Bullet's broadphase trees.
//
// A stream of bullets is hundreds of kinematic boxes, each moved a unit a
// step, on a layer that never meets itself. In the broadphase every one of
// them costs a leaf update a step, and the tree's pair search finds every
// bullet overlapping the next one in the stream only for the filter to throw
// the pair away. Here such a body stays in Bullet's world (its velocity, the
// solver and the islands see it as before) but has no broadphase proxy: once
// a step, after Bullet's own pairs are processed, each one's box is looked up
// in the broadphase trees, and every pair the filter lets through runs
// Bullet's own collision algorithm into a manifold of the dispatcher's, where
// the contact tracker reads it like any other.
//
// The pair's two objects are in Bullet's order (the one that entered the
// world first is body 0), and a pair lives exactly while the boxes, grown by
// Bullet's contact threshold, overlap: a manifold can hold a point only that
// close, so the contacts and triggers reported are those of the tree.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "backends/physics/collision_filter.h"

namespace ovr::physics {

class KinematicSweep {
 public:
  KinematicSweep();
  ~KinematicSweep();
  KinematicSweep(const KinematicSweep&) = delete;
  KinematicSweep& operator=(const KinematicSweep&) = delete;

  // Set once, before the first body is added.
  void attach(btCollisionDispatcher& dispatcher, const LayerMatrix& layers);

  // A body just added to Bullet's world: it leaves the broadphase and is swept from now on.
  void add(btCollisionObject& object, btBroadphaseInterface& broadphase);
  // Before any body leaves Bullet's world: drops its pairs (and, if swept, the body).
  void forget(const btCollisionObject& object);
  // A swept body moved (its box follows at once, for the queries between steps).
  void moved(const btCollisionObject& object);
  bool isSwept(const btCollisionObject& object) const { return object.getBroadphaseHandle() == nullptr; }

  // Once a step, after Bullet's own pairs have run their algorithms.
  void collide(const btDbvtBroadphase& broadphase, const btDispatcherInfo& info);

  struct Member {
    btCollisionObject* object;
    uint64_t key;   // slot << 32 | generation, as the contact tracker keys pairs
    int order;      // the broadphase id it was given on entering: Bullet's pair order
    btDbvtVolume box;  // its bounds grown by the contact threshold
  };
  // In key order.
  const std::vector<Member>& members() const { return members_; }
  // Bit l is set while a swept body is on layer l.
  uint32_t layerMask() const { return layerMask_; }
  size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    uint64_t sweptKey, otherKey;
    btCollisionObject* body0;  // Bullet's order
    btCollisionObject* body1;
    btCollisionAlgorithm* algorithm;
    bool dead;  // one side left the world since the last step
  };
  struct Candidate {
    uint64_t key;
    btCollisionObject* object;
    int order;
  };

  static uint64_t keyOf(const btCollisionObject& o) {
    return (uint64_t(uint32_t(o.getUserIndex())) << 32) | uint32_t(o.getUserIndex3());
  }
  static btDbvtVolume boxOf(const btCollisionObject& o);
  size_t find(uint64_t key) const;  // members_.size() when absent
  void gather(const btDbvtNode* root, const Member& m);
  void run(Pair& pair, const btDispatcherInfo& info);
  void release(Pair& pair);
  void refreshLayerMask();

  btCollisionDispatcher* dispatcher_ = nullptr;
  const LayerMatrix* layers_ = nullptr;
  std::vector<Member> members_;
  std::vector<Pair> pairs_, next_;  // by swept key, then other key
  std::vector<Candidate> candidates_;
  std::vector<const btDbvtNode*> stack_;
  uint32_t layerMask_ = 0;
};

}  // namespace ovr::physics
