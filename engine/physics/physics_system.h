// The engine's physics system: keeps one backend collider per live collider
// component, syncs designer fields and moved transforms into the backend before
// each fixed step, writes dynamic bodies back into their transforms after it,
// and hands the step's contact and trigger events to the components.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "backends/physics/physics_world.h"
#include "engine/physics/shape_of.h"
#include "engine/physics/touching_pairs.h"
#include "engine/system.h"
#include "platform/physics.h"

namespace ovr {

class World;

// Backend parts another system drives (the cars' wheels), told right before
// each backend step, once the step's poses and fields are in the backend.
class PhysicsStepHook {
 public:
  virtual void beforeBackendStep(float dt) = 0;

 protected:
  ~PhysicsStepHook() = default;
};

class PhysicsSystem final : public EngineSystem, public PhysicsLink {
 public:
  explicit PhysicsSystem(DebugLog& log);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  physics::PhysicsWorld& backend() { return backend_; }
  const physics::PhysicsWorld& backend() const { return backend_; }
  void addStepHook(PhysicsStepHook& hook) { hooks_.push_back(&hook); }
  // The game's pairs of layers whose colliders pass through each other (scenes/index.json).
  void keepLayersApart(const std::vector<std::pair<int, int>>& pairs) {
    for (auto [a, b] : pairs) backend_.setLayersCollide(a, b, false);
  }
  // The backend collider a body drives; none (invalid) while it drives none.
  physics::ColliderId bodyCollider(const Rigidbody& rb) const;

  // A ray cast through the queries, for drawing: from its origin to its hit, or to its full length.
  struct CastRay {
    Vec3 from, to;
    bool hit = false;
  };
  // While on, the rays cast since the frame began are kept (off: none are, at no cost).
  void recordRays(bool on);
  const std::vector<CastRay>& raysThisFrame() const { return rays_; }
  // Calls f(collider) for every collider in the backend world.
  template <class F>
  void forEachCollider(F&& f) const {
    for (const Record& r : records_)
      if (r.collider && r.inWorld) f(static_cast<const Collider&>(*r.collider));
  }

  // For the inspector's frame panel: colliders in the world, of them on bodies, and touching pairs.
  int colliderCount() const;
  int bodyCount() const;
  int contactCount() const { return static_cast<int>(pairs_.size()); }

  // EngineSystem
  void frameBegin(World& world) override;
  void physicsStep(World& world, float dt) override;
  void componentAlive(Component& c) override;
  void componentRemoved(Component& c) override;

  // PhysicsQueries
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) const override;
  void overlapSphere(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const override;
  Vec3 gravity() const override { return backend_.gravity(); }

  // PhysicsLink
  Vec3 velocity(const Rigidbody& rb) const override;
  void setVelocity(Rigidbody& rb, Vec3 v) override;
  Vec3 angularVelocity(const Rigidbody& rb) const override;
  void setAngularVelocity(Rigidbody& rb, Vec3 w) override;
  void addForce(Rigidbody& rb, Vec3 force, ForceMode mode, bool local) override;
  void addForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 worldPoint, ForceMode mode) override;
  void addTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) override;
  Vec3 velocityAtPoint(const Rigidbody& rb, Vec3 worldPoint) const override;
  void setCenterOfMass(Rigidbody& rb, const Vec3* local) override;
  Vec3 centerOfMass(const Rigidbody& rb, bool world) const override;
  bool isSleeping(const Rigidbody& rb) const override;
  void wakeUp(Rigidbody& rb) override;
  void teleport(Rigidbody& rb, Vec3 position, Quat rotation) override;

 private:
  struct Record {
    Collider* collider = nullptr;  // none: a free slot
    Rigidbody* body = nullptr;
    physics::ColliderId id;
    uint32_t generation = 1;
    bool inWorld = false, trigger = false;
    int layer = 0;
    ShapeKey shape;  // the fields as the backend last saw them
    Vec3 scale{1, 1, 1};
    BodyKey bodyKey;
  };
  using Pair = TouchingPairs::Pair;

  uint32_t addRecord(Collider& c);
  void freeRecord(uint32_t slot);
  Record* resolve(uint64_t userData);
  const Record* bodyRecord(const Rigidbody& rb) const;
  const Record* switchedBody(const Rigidbody& rb);
  void attachBody(uint32_t slot, Rigidbody& rb);
  void syncRecord(uint32_t slot);
  void pushPoses();
  void writeBackBodies();
  void deliverEvents();
  // Reports the end of every pair of `slot` now; to its own object too unless it is being removed.
  void endPairsOf(uint32_t slot, bool toSelf);
  void deliverBegin(uint32_t a, uint32_t b, bool trigger, const physics::ContactEvent* contact);
  void deliverEnd(const Pair& pair, bool toA, bool toB);
  template <class F>
  void deliver(Object& to, F&& call);

  DebugLog& log_;
  physics::PhysicsWorld backend_;
  World* world_ = nullptr;
  static constexpr size_t kCollidersAhead = 8192;
  static constexpr size_t kPairsAhead = 8192;  // touching at once: a packed crowd's
  std::vector<Record> records_;
  std::vector<uint32_t> freeSlots_;
  TouchingPairs pairs_;  // as this system has reported them
  std::vector<PhysicsStepHook*> hooks_;
  mutable std::vector<physics::ColliderId> overlapScratch_;
  bool recordRays_ = false;
  mutable std::vector<CastRay> rays_;
};

}  // namespace ovr
