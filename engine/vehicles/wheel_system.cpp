#include "engine/vehicles/wheel_system.h"

#include <algorithm>

#include "engine/vehicles/wheel_access.h"
#include "platform/physics.h"

namespace ovr {
namespace {

// The car a wheel belongs to: the nearest Rigidbody on its object or above it.
Rigidbody* carBodyOf(const Object& wheel) {
  for (const Object* o = &wheel; o; o = o->parent())
    if (auto* body = o->getComponent<Rigidbody>()) return body;
  return nullptr;
}

}  // namespace

WheelSystem::WheelSystem(PhysicsSystem& physics, DebugLog& log) : physics_(physics), log_(log) {
  physics_.addStepHook(*this);
  wheels_.reserve(kWheelsAhead);
  freeWheels_.reserve(kWheelsAhead);
  cars_.reserve(kCarsAhead);
  spareWheelLists_.resize(kCarsAhead);
  for (auto& list : spareWheelLists_) list.reserve(kWheelsPerCar);
}

WheelSystem::~WheelSystem() {
  // Colliders hold a pointer back to this system, so each recorded one is unbound before the table
  // goes. Free slots have no wheel and are passed over.
  for (Wheel& w : wheels_)
    if (w.wheel) WheelAccess::unbind(*w.wheel);
}

// The result points into cars_, so it holds only until a car is added or erased. A null body finds
// nothing, because cars are made only for real bodies.
WheelSystem::Car* WheelSystem::carOf(const Rigidbody* body) {
  for (Car& car : cars_)
    if (car.body == body) return &car;
  return nullptr;
}

// --- Lifecycle --------------------------------------------------------------

void WheelSystem::componentAlive(Component& c) {
  if (auto* wheel = dynamic_cast<WheelCollider*>(&c)) {
    uint32_t slot;
    if (!freeWheels_.empty()) {
      slot = freeWheels_.back();
      freeWheels_.pop_back();
    } else {
      slot = static_cast<uint32_t>(wheels_.size());
      wheels_.emplace_back();
    }
    Rigidbody* body = carBodyOf(c.object());
    wheels_[slot] = {wheel, body, {}, -1};
    WheelAccess::bind(*wheel, this, slot);
    if (!body) {
      log_.line("PHYSICS: " + c.object().path() + ": WheelCollider: no Rigidbody on this object or above it");
      return;
    }
    Car* car = carOf(body);
    if (!car) {
      std::vector<uint32_t> list;
      if (!spareWheelLists_.empty()) {
        list = std::move(spareWheelLists_.back());
        spareWheelLists_.pop_back();
      }
      car = &cars_.emplace_back(Car{body, {}, std::move(list), true});
    }
    car->wheels.push_back(slot);
    car->rebuild = true;
  } else if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
    if (Car* car = carOf(body)) car->rebuild = true;
  } else if (dynamic_cast<Collider*>(&c)) {
    if (Car* car = carOf(c.getComponent<Rigidbody>())) car->rebuild = true;
  }
}

void WheelSystem::componentRemoved(Component& c) {
  physics::PhysicsWorld& backend = physics_.backend();
  if (auto* wheel = dynamic_cast<WheelCollider*>(&c)) {
    if (WheelAccess::link(*wheel) != this) return;
    const uint32_t slot = WheelAccess::slot(*wheel);
    if (Car* car = carOf(wheels_[slot].body)) {
      car->wheels.erase(std::remove(car->wheels.begin(), car->wheels.end(), slot), car->wheels.end());
      car->rebuild = true;
    }
    wheels_[slot] = {};
    freeWheels_.push_back(slot);
    WheelAccess::unbind(*wheel);
  } else if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
    Car* car = carOf(body);
    if (!car) return;
    if (backend.isValid(car->vehicle)) backend.destroyVehicle(car->vehicle);
    for (uint32_t slot : car->wheels) wheels_[slot] = {wheels_[slot].wheel, nullptr, {}, -1};
    car->wheels.clear();
    if (spareWheelLists_.size() < kCarsAhead) spareWheelLists_.push_back(std::move(car->wheels));
    cars_.erase(cars_.begin() + (car - cars_.data()));
  } else if (dynamic_cast<Collider*>(&c)) {
    if (Car* car = carOf(c.getComponent<Rigidbody>())) car->rebuild = true;
  }
}

// --- The step ---------------------------------------------------------------

void WheelSystem::beforeBackendStep(float) {
  for (Car& car : cars_) {
    if (car.rebuild) build(car);
    if (physics_.backend().isValid(car.vehicle)) push(car);
  }
}

void WheelSystem::build(Car& car) {
  physics::PhysicsWorld& backend = physics_.backend();
  if (backend.isValid(car.vehicle)) backend.destroyVehicle(car.vehicle);
  car.vehicle = {};
  // Done before the early return below, so wheels of a car left without a vehicle read as being on
  // none.
  for (uint32_t slot : car.wheels) wheels_[slot].vehicle = {}, wheels_[slot].index = -1;
  // Tried again every step until the body is a dynamic body in the world.
  const physics::ColliderId chassis = physics_.bodyCollider(*car.body);
  if (chassis.isNone() || car.body->isKinematic || car.wheels.empty()) return;
  // From here on, a creation that fails is not repeated until another event marks the car.
  car.rebuild = false;
  car.vehicle = backend.createVehicle(chassis);
  if (!backend.isValid(car.vehicle)) return;
  const Transform& frame = car.body->transform();
  const Quat toCar = frame.rotation().inverse();
  for (uint32_t slot : car.wheels) {
    const WheelCollider& w = *wheels_[slot].wheel;
    physics::WheelDesc d;
    // The wheel centre goes to world space and then into the car's axes, without the car's scale.
    // With an unturned car at (10, 0, 0) and a centre at (11, 0, 2), the point is (1, 0, 2).
    d.connectionPoint = toCar * (w.transform().transformPoint(w.center) - frame.position());
    d.radius = w.radius;
    d.suspensionRestLength = std::max(w.suspensionDistance, 0.0f);
    d.suspensionStiffness = w.spring;
    d.suspensionDamping = w.damper;
    d.friction = w.friction;
    // Any wheel may be steered; one left at 0 degrees runs straight.
    d.steerable = true;
    wheels_[slot].vehicle = car.vehicle;
    // A negative index counts as not on the vehicle, both in push and in onVehicle.
    wheels_[slot].index = backend.addWheel(car.vehicle, d);
  }
}

void WheelSystem::push(const Car& car) {
  physics::PhysicsWorld& backend = physics_.backend();
  for (uint32_t slot : car.wheels) {
    const Wheel& w = wheels_[slot];
    if (w.index < 0) continue;
    backend.setMotorTorque(car.vehicle, w.index, w.wheel->motorTorque);
    // Brake torque below zero counts as none, while motor torque keeps its sign.
    backend.setBrakeTorque(car.vehicle, w.index, std::max(w.wheel->brakeTorque, 0.0f));
    backend.setSteerAngle(car.vehicle, w.index, w.wheel->steerAngle);
  }
}

// --- Reading wheels ---------------------------------------------------------

const WheelSystem::Wheel* WheelSystem::onVehicle(const WheelCollider& wheel) const {
  if (WheelAccess::link(wheel) != this) return nullptr;
  const Wheel& w = wheels_[WheelAccess::slot(wheel)];
  // The backend is asked as well as the index, so a record whose vehicle is no longer valid is not
  // read.
  return w.index >= 0 && physics_.backend().isValid(w.vehicle) ? &w : nullptr;
}

float WheelSystem::rpm(const WheelCollider& wheel) const {
  const Wheel* w = onVehicle(wheel);
  return w ? physics_.backend().wheelRpm(w->vehicle, w->index) : 0.0f;
}

bool WheelSystem::isGrounded(const WheelCollider& wheel) const {
  const Wheel* w = onVehicle(wheel);
  return w && physics_.backend().wheelGrounded(w->vehicle, w->index);
}

void WheelSystem::worldPose(const WheelCollider& wheel, Vec3& position, Quat& rotation) const {
  if (const Wheel* w = onVehicle(wheel)) {
    physics::Pose p = physics_.backend().wheelPose(w->vehicle, w->index);
    position = p.position;
    rotation = p.rotation;
    return;
  }
  // Without a vehicle the pose is the collider's own centre and rotation, with no suspension
  // travel or steering in it.
  position = wheel.transform().transformPoint(wheel.center);
  rotation = wheel.transform().rotation();
}

}  // namespace ovr
