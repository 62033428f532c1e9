// The world's lifetime, its step, and the helpers every other part shares.
#include "backends/physics/physics_world.h"

#include <cmath>
#include <string>
#include <utility>

#include "backends/physics/bt_convert.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

// Runs a Bullet world behind handles and turns bad input into log lines. The constructor wires
// Bullet's parts together. Each step clears the old events, drives the vehicles and runs one
// Bullet step, in the middle of which this override fills the events before handing over to
// Bullet's solver. The find functions are the way from a handle to its record: they log a mismatch
// and return null, so a caller must test the result before using it.
void EventWorld::solveConstraints(btContactSolverInfo& info) {
  // Bullet gets here after collision detection and before the solver changes velocities, so the
  // tracker still sees how the bodies were moving before the collision response.
  state_.tracker.gather(*getDispatcher(), state_.colliders, state_.events);
  btDiscreteDynamicsWorld::solveConstraints(info);
}

void EventWorld::performDiscreteCollisionDetection() {
  btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
  state_.sweep.collide(*state_.broadphase, getDispatchInfo());
}

void EventWorld::updateAabbs() {
  // Bullet's own loop, less the bodies without a broadphase proxy.
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->getBroadphaseHandle() && (m_forceUpdateAllAabbs || o->isActive())) updateSingleAabb(o);
  }
}

PhysicsWorld::State::State(const WorldSettings& settings) : sweepKinematic(settings.sweepKinematic), log(settings.log) {
  layers.fill(kAllLayers);
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<EventDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  // One pass of tree against tree per step finds the pairs of everything that
  // moved for less than a query of the trees per moved object (a thousand bullets).
  broadphase->m_deferedcollide = true;
  pairFilter = std::make_unique<PairFilter>(layers);
  sweep.attach(*dispatcher, layers);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<EventWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get(), *this);
  world->setGravity(toBt(settings.gravity));
  // Static colliders refresh their bounds when moved (setPose), so only active
  // objects need theirs recomputed each step.
  world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::State::~State() {
  // Vehicles go first, while the chassis bodies they ride on are still in the world.
  for (uint32_t v = 0; v < vehicles.size(); ++v)
    if (vehicles[v].alive) destroyVehicleRecord(v);
  for (ColliderRecord& r : colliders)
    if (r.alive) removeFromWorld(r);
}

void PhysicsWorld::State::error(std::string_view what, std::source_location where) const {
  if (!log) return;
  // "void ovr::physics::PhysicsWorld::setPose(...)" names the caller as "setPose".
  std::string_view caller = where.function_name();
  caller = caller.substr(0, caller.find('('));
  if (const auto colons = caller.rfind("::"); colons != std::string_view::npos) caller.remove_prefix(colons + 2);
  // Built in a kept string: a fault reported in play allocates nothing.
  std::string& line = errorLine;
  line.assign("PHYSICS: ");
  line += caller;
  line += ": ";
  line += what;
  log->line(line);
}

ColliderRecord* PhysicsWorld::State::find(ColliderId id, std::source_location where) {
  // Dropping const is sound because this object is not const here. Passing `where` on keeps the
  // log line naming the outer caller, not this forwarder.
  return const_cast<ColliderRecord*>(std::as_const(*this).find(id, where));
}

const ColliderRecord* PhysicsWorld::State::find(ColliderId id, std::source_location where) const {
  // The bounds test must come first, as it guards the two reads after it. A slot reused at
  // generation 4 rejects a handle made at generation 3.
  if (id.index < colliders.size() && colliders[id.index].alive && colliders[id.index].generation == id.generation)
    return &colliders[id.index];
  error("collider " + std::to_string(id.index) + "#" + std::to_string(id.generation) +
            (id.isNone() ? " is none" : " is stale or was never made"),
        where);
  return nullptr;
}

ColliderRecord* PhysicsWorld::State::findBody(ColliderId id, std::source_location where) {
  return const_cast<ColliderRecord*>(std::as_const(*this).findBody(id, where));
}

const ColliderRecord* PhysicsWorld::State::findBody(ColliderId id, std::source_location where) const {
  const ColliderRecord* r = find(id, where);
  // A stale handle was already logged by find, so only a live collider without a body is reported
  // here, and either failure gives one line.
  if (r && !r->hasBody) {
    error("collider " + std::to_string(id.index) + " has no body", where);
    return nullptr;
  }
  return r;
}

VehicleRecord* PhysicsWorld::State::findVehicle(VehicleId id, std::source_location where) {
  return const_cast<VehicleRecord*>(std::as_const(*this).findVehicle(id, where));
}

const VehicleRecord* PhysicsWorld::State::findVehicle(VehicleId id, std::source_location where) const {
  if (id.index < vehicles.size() && vehicles[id.index].alive && vehicles[id.index].generation == id.generation)
    return &vehicles[id.index];
  error("vehicle " + std::to_string(id.index) + "#" + std::to_string(id.generation) + " is stale or was never made",
        where);
  return nullptr;
}

WheelRecord* PhysicsWorld::State::findWheel(VehicleId id, int wheel, std::source_location where) {
  return const_cast<WheelRecord*>(std::as_const(*this).findWheel(id, wheel, where));
}

const WheelRecord* PhysicsWorld::State::findWheel(VehicleId id, int wheel, std::source_location where) const {
  // The vehicle is checked first, and its failure is logged there. With four wheels, 0 to 3 pass,
  // while -1 and 4 are logged and give null.
  const VehicleRecord* v = findVehicle(id, where);
  if (!v) return nullptr;
  if (wheel < 0 || size_t(wheel) >= v->wheels.size()) {
    error("vehicle " + std::to_string(id.index) + " has no wheel " + std::to_string(wheel) + " (it has " +
              std::to_string(v->wheels.size()) + ")",
          where);
    return nullptr;
  }
  return &v->wheels[size_t(wheel)];
}

PhysicsWorld::PhysicsWorld(const WorldSettings& settings) : s_(std::make_unique<State>(settings)) {
  // A crowd's colliders fit from the start: the spawn that brings the most yet allocates nothing.
  constexpr size_t kCollidersAhead = 8192;
  s_->colliders.reserve(kCollidersAhead);
  s_->freeColliders.reserve(kCollidersAhead);
  // So do the cars of a level's next arrangement, wheels and all.
  constexpr size_t kVehiclesAhead = 64, kWheelsPerVehicle = 8;
  s_->vehicles.reserve(kVehiclesAhead);
  s_->freeVehicles.reserve(kVehiclesAhead);
  s_->spareWheelLists.resize(kVehiclesAhead);
  for (auto& list : s_->spareWheelLists) list.reserve(kWheelsPerVehicle);
}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
  // Cleared even when dt is then rejected, so a reader never handles the previous step's events
  // twice.
  s_->events.clear();
  // Written as a negation so that NaN, which fails every comparison, is rejected along with zero
  // and negative values.
  if (!(dt > 0) || !std::isfinite(dt)) {
    s_->error("step length must be positive and finite, got " + std::to_string(dt));
    return;
  }
  s_->lastDt = dt;
  s_->driveVehicles(dt);
  // No substeps of Bullet's own: the engine already runs a fixed step.
  s_->world->stepSimulation(dt, 0, dt);
  for (VehicleRecord& v : s_->vehicles) {
    if (!v.alive || !v.inWorld) continue;
    // Bullet places the wheels before its rays and roll update: place them
    // again so a reader sees this step's suspension and roll. Placing clears
    // the contact flag the rays set, so keep it.
    for (int i = 0, n = v.vehicle->getNumWheels(); i < n; ++i) {
      btWheelInfo& wheel = v.vehicle->getWheelInfo(i);
      const bool inContact = wheel.m_raycastInfo.m_isInContact;
      // False makes Bullet use the chassis's actual transform, not the interpolated one of its
      // motion state.
      v.vehicle->updateWheelTransform(i, false);
      wheel.m_raycastInfo.m_isInContact = inContact;
    }
  }
}

const StepEvents& PhysicsWorld::events() const { return s_->events; }

void PhysicsWorld::setGravity(Vec3 g) { s_->world->setGravity(toBt(g)); }
Vec3 PhysicsWorld::gravity() const { return toVec3(s_->world->getGravity()); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    s_->error("layers are 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto set = [&](int x, int y) {
    if (collide) s_->layers[size_t(x)] |= 1u << y;
    else s_->layers[size_t(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  // A layer that now meets itself (or no longer does) moves its kinematic
  // bodies into the broadphase (or out of it).
  s_->resweep();
}

void PhysicsWorld::State::resweep() {
  for (ColliderRecord& r : colliders)
    if (r.alive && r.inWorld && sweepable(r) != sweep.isSwept(*r.object)) reinsert(r);
}

void PhysicsWorld::setSweepKinematic(bool on) {
  if (s_->sweepKinematic == on) return;
  s_->sweepKinematic = on;
  s_->resweep();
}

bool PhysicsWorld::sweepsKinematic() const { return s_->sweepKinematic; }

bool PhysicsWorld::layersCollide(int a, int b) const {
  // Unlike the setter, a bad layer is answered with false and not logged.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (s_->layers[size_t(a)] >> b) & 1u;
}

int PhysicsWorld::colliderCount() const { return s_->liveColliders; }

}  // namespace ovr::physics
