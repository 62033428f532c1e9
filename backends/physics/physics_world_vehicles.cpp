// Vehicles: Bullet's raycast wheels under a dynamic chassis.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_world.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

namespace {

// Wheels hang down and turn about -x, so Bullet's rolling direction
// (up x axle) is +z, our forward.
const btVector3 kWheelDown(0, -1, 0);
const btVector3 kWheelAxle(-1, 0, 0);

// Bullet drives with the engine force and ignores the brake when both are set;
// a braking wheel gets no drive here, so the brake always wins.
void applyDrive(btRaycastVehicle& v, const WheelRecord& w, int wheel, float dt) {
  const btWheelInfo& info = v.getWheelInfo(wheel);
  const float radius = float(info.m_wheelsRadius);
  if (w.brakeTorque > 0) {
    v.applyEngineForce(0, wheel);
    // Bullet's brake is an impulse per step, hence the dt. A torque of 300 on a radius of 0.5 is a
    // force of 600, and at a dt of 0.02 an impulse of 12.
    v.setBrake(w.brakeTorque / radius * dt, wheel);
  } else {
    // The engine takes a plain force, so no dt here. Each branch also zeroes the other input, or a
    // value from an earlier call would linger.
    v.applyEngineForce(w.motorTorque / radius, wheel);
    v.setBrake(0, wheel);
  }
}

}  // namespace

// Pushes the stored wheel settings into Bullet again for a step of length dt. The brake impulse
// depends on dt and the suspension on the chassis mass, so values set earlier may be out of date.
void PhysicsWorld::State::driveVehicles(float dt) {
  for (VehicleRecord& v : vehicles) {
    // Destroyed vehicles keep their slot in the list but have no Bullet vehicle to drive.
    if (!v.alive) continue;
    // The chassis record is there for every live vehicle, because destroyCollider ends the vehicle
    // first. A stiffness of 30000 on a mass of 1500 becomes 20.
    const float perMass = 1.0f / colliders[v.chassis.index].mass;
    for (size_t i = 0; i < v.wheels.size(); ++i) {
      const WheelRecord& w = v.wheels[i];
      btWheelInfo& info = v.vehicle->getWheelInfo(int(i));
      info.m_suspensionStiffness = w.stiffness * perMass;
      info.m_wheelsDampingCompression = w.damping * perMass;
      info.m_wheelsDampingRelaxation = w.damping * perMass;
      applyDrive(*v.vehicle, w, int(i), dt);
    }
  }
}

// Shared by destroyVehicle and destroyCollider. The caller must have checked the slot, as it is
// used here without a test.
void PhysicsWorld::State::destroyVehicleRecord(uint32_t slot) {
  VehicleRecord& v = vehicles[slot];
  if (v.inWorld) world->removeAction(v.vehicle.get());
  // The chassis is touched only if its slot still holds the same collider, not a later one that
  // reused it.
  if (v.chassis.index < colliders.size() && colliders[v.chassis.index].generation == v.chassis.generation) {
    ColliderRecord& c = colliders[v.chassis.index];
    c.vehicle = -1;
    // Lifts the ban on sleeping that createVehicle placed on the chassis.
    if (c.alive && c.isDynamic()) c.object->forceActivationState(ACTIVE_TAG);
  }
  // The Bullet vehicle keeps a plain pointer to the raycaster, so it goes first.
  v.vehicle.reset();
  v.raycaster.reset();
  v.wheels.clear();
  v.inWorld = false;
  v.alive = false;
  // Makes old ids stale, and skips 0 on wrap-around as destroyCollider does.
  if (++v.generation == 0) v.generation = 1;
  freeVehicles.push_back(slot);
}

VehicleId PhysicsWorld::createVehicle(ColliderId chassis) {
  ColliderRecord* c = s_->findBody(chassis);
  if (!c) return {};
  if (!c->isDynamic()) {
    s_->error("vehicle chassis " + std::to_string(chassis.index) + " must be a dynamic body");
    return {};
  }
  if (c->vehicle >= 0) {
    s_->error("collider " + std::to_string(chassis.index) + " already carries a vehicle");
    return {};
  }
  uint32_t slot;
  if (!s_->freeVehicles.empty()) {
    slot = s_->freeVehicles.back();
    s_->freeVehicles.pop_back();
  } else {
    slot = uint32_t(s_->vehicles.size());
    VehicleRecord& fresh = s_->vehicles.emplace_back();
    fresh.generation = 1;
    if (!s_->spareWheelLists.empty()) {
      fresh.wheels = std::move(s_->spareWheelLists.back());
      s_->spareWheelLists.pop_back();
    }
  }
  VehicleRecord& v = s_->vehicles[slot];
  v.alive = true;
  v.chassis = chassis;
  v.raycaster = makeInBulletHeap<WheelRaycaster>(*s_->world, s_->sweep, *c->object, s_->layers);
  v.vehicle = makeInBulletHeap<btRaycastVehicle>(btRaycastVehicle::btVehicleTuning{}, c->object.get(), v.raycaster.get());
  v.vehicle->setCoordinateSystem(0, 1, 2);
  c->vehicle = int(slot);
  c->object->forceActivationState(DISABLE_DEACTIVATION);
  if (c->inWorld) {
    s_->world->addAction(v.vehicle.get());
    v.inWorld = true;
  }
  return {slot, v.generation};
}

void PhysicsWorld::destroyVehicle(VehicleId id) {
  if (s_->findVehicle(id)) s_->destroyVehicleRecord(id.index);
}

bool PhysicsWorld::isValid(VehicleId id) const {
  return id.index < s_->vehicles.size() && s_->vehicles[id.index].alive &&
         s_->vehicles[id.index].generation == id.generation;
}

int PhysicsWorld::addWheel(VehicleId id, const WheelDesc& wheel) {
  VehicleRecord* v = s_->findVehicle(id);
  if (!v) return -1;
  // Torques are divided by the radius, so zero must not get through. The negated comparisons
  // refuse NaN as well.
  if (!(wheel.radius > 0) || !(wheel.suspensionRestLength >= 0)) {
    s_->error("wheel radius must be positive and rest length not negative");
    return -1;
  }
  const ColliderRecord& c = s_->colliders[v->chassis.index];
  // Bullet's suspension numbers are per unit of chassis mass (kept up to date
  // each step should the mass change).
  const float perMass = 1.0f / c.mass;
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = wheel.suspensionStiffness * perMass;
  tuning.m_suspensionCompression = wheel.suspensionDamping * perMass;
  tuning.m_suspensionDamping = wheel.suspensionDamping * perMass;
  // Bullet wants centimetres here: a rest length of 0.3 gives 30, which lets the suspension travel
  // its whole rest length.
  tuning.m_maxSuspensionTravelCm = wheel.suspensionRestLength * 100.0f;
  tuning.m_frictionSlip = wheel.friction;
  tuning.m_maxSuspensionForce = std::numeric_limits<float>::max();
  // Bullet's chassis frame is the centre of mass's.
  const btVector3 connection = toBt(wheel.connectionPoint - c.bodyOrigin);
  v->vehicle->addWheel(connection, kWheelDown, kWheelAxle, wheel.suspensionRestLength, wheel.radius, tuning,
                       wheel.steerable);
  // Added in step with Bullet's own wheel list, so one index serves both. Stiffness and damping
  // are stored undivided, which lets driveVehicles scale them by the current mass.
  v->wheels.push_back({wheel.suspensionStiffness, wheel.suspensionDamping, 0, 0, 0, wheel.steerable});
  const int index = int(v->wheels.size()) - 1;
  // Gives the wheel a world transform at once, so wheelPose has something to return before the
  // first step.
  v->vehicle->updateWheelTransform(index, false);
  return index;
}

int PhysicsWorld::wheelCount(VehicleId id) const {
  const VehicleRecord* v = s_->findVehicle(id);
  return v ? int(v->wheels.size()) : 0;
}

void PhysicsWorld::setMotorTorque(VehicleId id, int wheel, float newtonMetres) {
  WheelRecord* w = s_->findWheel(id, wheel);
  if (!w) return;
  w->motorTorque = newtonMetres;
  // Takes effect now, using the last step's length for the brake; driveVehicles applies it again
  // with the dt it is given.
  applyDrive(*s_->vehicles[id.index].vehicle, *w, wheel, s_->lastDt);
}

float PhysicsWorld::motorTorque(VehicleId id, int wheel) const {
  const WheelRecord* w = s_->findWheel(id, wheel);
  return w ? w->motorTorque : 0.0f;
}

void PhysicsWorld::setBrakeTorque(VehicleId id, int wheel, float newtonMetres) {
  WheelRecord* w = s_->findWheel(id, wheel);
  if (!w) return;
  // Negative torque counts as no brake. So does NaN, because std::max keeps its first argument
  // when the comparison fails.
  w->brakeTorque = std::max(0.0f, newtonMetres);
  applyDrive(*s_->vehicles[id.index].vehicle, *w, wheel, s_->lastDt);
}

float PhysicsWorld::brakeTorque(VehicleId id, int wheel) const {
  const WheelRecord* w = s_->findWheel(id, wheel);
  return w ? w->brakeTorque : 0.0f;
}

void PhysicsWorld::setSteerAngle(VehicleId id, int wheel, float degrees) {
  WheelRecord* w = s_->findWheel(id, wheel);
  if (!w) return;
  if (!w->steerable) {
    s_->error("wheel " + std::to_string(wheel) + " of vehicle " + std::to_string(id.index) + " does not steer");
    return;
  }
  // Kept in degrees beside Bullet's radians, so steerAngle returns exactly what was set.
  w->steerDegrees = degrees;
  s_->vehicles[id.index].vehicle->setSteeringValue(degrees * kDegToRad, wheel);
}

float PhysicsWorld::steerAngle(VehicleId id, int wheel) const {
  const WheelRecord* w = s_->findWheel(id, wheel);
  return w ? w->steerDegrees : 0.0f;
}

float PhysicsWorld::wheelRadius(VehicleId id, int wheel) const {
  if (!s_->findWheel(id, wheel)) return 0.0f;
  return float(s_->vehicles[id.index].vehicle->getWheelInfo(wheel).m_wheelsRadius);
}

float PhysicsWorld::wheelRpm(VehicleId id, int wheel) const {
  if (!s_->findWheel(id, wheel)) return 0.0f;
  // Bullet keeps the last step's turn in deltaRotation, already damped by its
  // 0.99 free-spin factor: undo that to read the turn it made.
  const float turn = float(s_->vehicles[id.index].vehicle->getWheelInfo(wheel).m_deltaRotation) / 0.99f;
  // For example, a stored 0.099 is a turn of 0.1 radians; over 0.02 seconds that is 5 radians per
  // second, or about 47.7 rpm.
  const float radiansPerSecond = turn / s_->lastDt;
  return radiansPerSecond * 60.0f / (2.0f * kPi);
}

bool PhysicsWorld::wheelGrounded(VehicleId id, int wheel) const {
  if (!s_->findWheel(id, wheel)) return false;
  // The answer is that of the wheel's latest ray cast, not a fresh test.
  return s_->vehicles[id.index].vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

Pose PhysicsWorld::wheelPose(VehicleId id, int wheel) const {
  if (!s_->findWheel(id, wheel)) return {};
  return toPose(s_->vehicles[id.index].vehicle->getWheelInfo(wheel).m_worldTransform);
}

}  // namespace ovr::physics
