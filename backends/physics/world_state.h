// What PhysicsWorld holds: Bullet's world and the records behind the handles.
// Internal to the backend; the sources of PhysicsWorld share it.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "backends/physics/collision_filter.h"
#include "backends/physics/nearest_ray.h"
#include "backends/physics/contact_tracker.h"
#include "backends/physics/kinematic_sweep.h"
#include "backends/physics/physics_world.h"
#include "backends/physics/shape_builder.h"
#include "backends/physics/wheel_raycaster.h"

namespace ovr::physics {

// A collider is always a btRigidBody (mass 0 and static when it has no body), so
// attaching or detaching a body never changes the Bullet object's identity.
struct ColliderRecord {
  uint32_t generation = 0;  // bumped when the slot is freed, so old handles stop matching
  bool alive = false;
  std::unique_ptr<btRigidBody> object;
  BuiltShape shape;
  ShapeDesc shapeDesc;
  Vec3 centre;
  Vec3 scale{1, 1, 1};
  bool enabled = true;
  bool inWorld = false;
  uint64_t userData = 0;

  bool hasBody = false;
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  bool useGravity = true;
  bool autoCentreOfMass = true;
  // The Bullet body's origin (its centre of mass) in the pose's space: Bullet's
  // transform is pose * translate(bodyOrigin).
  Vec3 bodyOrigin;
  int vehicle = -1;  // slot of the vehicle this collider carries

  bool isDynamic() const { return hasBody && type == BodyType::Dynamic; }
};

struct WheelRecord {
  float stiffness = 0;  // N/m
  float damping = 0;    // N*s/m
  float motorTorque = 0;
  float brakeTorque = 0;
  float steerDegrees = 0;
  bool steerable = false;
};

// An object of Bullet's kind made in Bullet's heap, as Bullet makes its own:
// a car that comes alive in play (a level's next arrangement) then takes
// blocks its pool already holds instead of asking the system for memory.
template <class T>
struct BulletHeapDelete {
  void operator()(T* p) const {
    p->~T();
    btAlignedFree(p);
  }
};
template <class T>
using BulletHeapPtr = std::unique_ptr<T, BulletHeapDelete<T>>;
template <class T, class... Args>
BulletHeapPtr<T> makeInBulletHeap(Args&&... args) {
  static_assert(alignof(T) <= 16);
  void* memory = btAlignedAlloc(sizeof(T), 16);
  return BulletHeapPtr<T>(new (memory) T(std::forward<Args>(args)...));
}

struct VehicleRecord {
  uint32_t generation = 0;
  bool alive = false;
  ColliderId chassis;
  bool inWorld = false;
  BulletHeapPtr<WheelRaycaster> raycaster;
  BulletHeapPtr<btRaycastVehicle> vehicle;
  std::vector<WheelRecord> wheels;
};

// Runs the contact tracker after collision detection and before the solver,
// so new contacts see the velocities they arrived with.
class EventWorld final : public btDiscreteDynamicsWorld {
 public:
  EventWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c,
             PhysicsWorld::State& state)
      : btDiscreteDynamicsWorld(d, b, s, c), state_(state) {}
  void solveConstraints(btContactSolverInfo& info) override;
  // Bullet's pairs, then the swept bodies' (kinematic_sweep.h).
  void performDiscreteCollisionDetection() override;
  // Swept bodies have no broadphase box to refresh.
  void updateAabbs() override;

 private:
  PhysicsWorld::State& state_;
};

struct PhysicsWorld::State {
  explicit State(const WorldSettings& settings);
  ~State();

  // Declared in the order Bullet needs them built (and the reverse to tear down).
  LayerMatrix layers;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<EventDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<PairFilter> pairFilter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<EventWorld> world;

  std::vector<ColliderRecord> colliders;
  std::vector<uint32_t> freeColliders;
  int liveColliders = 0;
  std::vector<VehicleRecord> vehicles;
  std::vector<uint32_t> freeVehicles;
  // Wheel lists with a car's room, for records made in play.
  std::vector<std::vector<WheelRecord>> spareWheelLists;

  // Set from the settings: swept bodies skip the broadphase (kinematic_sweep.h).
  bool sweepKinematic = false;
  KinematicSweep sweep;
  ContactTracker tracker;
  mutable NearestRay nearestRay;  // the queries' scratch
  StepEvents events;
  float lastDt = kDefaultStep;
  DebugLog* log = nullptr;
  // Where fault lines are built, with room for a long one from the start.
  static constexpr size_t kFaultRoom = 256;
  mutable std::string errorLine = std::string(kFaultRoom, ' ');
  std::string shapeRefusal = std::string(kFaultRoom, ' '), shapeFault = std::string(kFaultRoom, ' ');

  // Logs "PHYSICS: <what>" naming the caller.
  void error(std::string_view what, std::source_location where = std::source_location::current()) const;

  // Null (after logging) when the handle is stale or unknown.
  ColliderRecord* find(ColliderId id, std::source_location where = std::source_location::current());
  const ColliderRecord* find(ColliderId id, std::source_location where = std::source_location::current()) const;
  // Null (after logging) unless the handle names a collider with a body.
  ColliderRecord* findBody(ColliderId id, std::source_location where = std::source_location::current());
  const ColliderRecord* findBody(ColliderId id, std::source_location where = std::source_location::current()) const;
  VehicleRecord* findVehicle(VehicleId id, std::source_location where = std::source_location::current());
  const VehicleRecord* findVehicle(VehicleId id, std::source_location where = std::source_location::current()) const;
  // Null (after logging) unless both the vehicle and the wheel exist.
  WheelRecord* findWheel(VehicleId id, int wheel, std::source_location where = std::source_location::current());
  const WheelRecord* findWheel(VehicleId id, int wheel,
                               std::source_location where = std::source_location::current()) const;

  ColliderId idOf(uint32_t slot) const { return {slot, colliders[slot].generation}; }

  // Leave and re-enter Bullet's world: how Bullet takes a change of filter,
  // mass or kinematic state.
  void removeFromWorld(ColliderRecord& r);
  void addToWorld(ColliderRecord& r);
  void reinsert(ColliderRecord& r);
  // A kinematic body on a layer that never meets itself is swept rather than
  // kept in the broadphase.
  bool sweepable(const ColliderRecord& r) const;
  // Moves every body whose sweeping no longer matches the settings in or out of the broadphase.
  void resweep();

  // Applies the record's body fields (mass, type, gravity) to its Bullet object.
  void applyBodyState(ColliderRecord& r);
  // Rebuilds the shape after a change of shape, scale or centre of mass,
  // keeping the pose. False (after logging) if the shape is bad.
  // `bodyOrigin` moves the centre of mass; without it an automatic centre of
  // mass follows the shape's centre and a set one stays.
  bool rebuildShape(ColliderRecord& r, const ShapeDesc& shape, Vec3 centre, Vec3 scale,
                    std::optional<Vec3> bodyOrigin = std::nullopt,
                    std::source_location where = std::source_location::current());

  Pose poseOf(const ColliderRecord& r) const;
  btTransform bodyTransform(const ColliderRecord& r, const Pose& pose) const;

  void destroyVehicleRecord(uint32_t slot);
  // Hands each wheel's torques and springs to Bullet: its brake value depends
  // on the step length and its spring numbers on the chassis mass.
  void driveVehicles(float dt);
};

}  // namespace ovr::physics
