// Bodies: mass, kinematic or dynamic, velocities, forces and constraints on rotation.
#include <string>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_world.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

namespace {

// Changes and reads the bodies behind collider handles. Each call looks up its record first;
// setters then either act on the Bullet body directly or update the record and have the shared
// state rebuild the shape or reapply the body's settings. Forces and torques all end in push and
// twist, which reduce the four force modes to Bullet's force and impulse calls and wake the body.
// Readers accept a collider without a body and return a neutral value where a body is needed.
btMatrix3x3 worldInertia(const btRigidBody& b) {
  const btMatrix3x3& r = b.getWorldTransform().getBasis();
  // Local inertia is a diagonal along the body's own axes, so it is turned into world axes as R *
  // I * transpose(R). With local inertia (1, 2, 3) and a quarter turn about z, the world x axis
  // meets inertia 2.
  return r.scaled(b.getLocalInertia()) * r.transpose();
}

// The mass-independent modes multiply by the mass that Bullet later divides out: a velocity change
// of 3 on a 2 kg body becomes an impulse of 6, which gives 3 m/s. `at` is the arm from the centre
// of mass in world axes; null means no turning effect.
void push(btRigidBody& b, btVector3 v, const btVector3* at, ForceMode mode) {
  const btScalar mass = b.getMass();
  switch (mode) {
    case ForceMode::Acceleration: v *= mass; [[fallthrough]];
    case ForceMode::Force: at ? b.applyForce(v, *at) : b.applyCentralForce(v); break;
    case ForceMode::VelocityChange: v *= mass; [[fallthrough]];
    case ForceMode::Impulse: at ? b.applyImpulse(v, *at) : b.applyCentralImpulse(v); break;
  }
  // Bullet's apply calls do not wake a sleeping body, and a sleeping body would not move.
  b.activate();
}

// The same reduction as push, with the world inertia in place of the mass, so the result depends
// on the body's current rotation.
void twist(btRigidBody& b, btVector3 t, ForceMode mode) {
  switch (mode) {
    case ForceMode::Acceleration: t = worldInertia(b) * t; [[fallthrough]];
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::VelocityChange: t = worldInertia(b) * t; [[fallthrough]];
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
  }
  b.activate();
}

}  // namespace

void PhysicsWorld::attachBody(ColliderId id, const BodyDesc& body) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  // Tested before the record is touched, so a refused call changes nothing. NaN is refused too; a
  // kinematic body may have any mass.
  if (body.type == BodyType::Dynamic && !(body.mass > 0)) {
    s_->error("a dynamic body's mass must be positive, got " + std::to_string(body.mass));
    return;
  }
  r->hasBody = true;
  r->type = body.type;
  r->mass = body.mass;
  r->useGravity = body.useGravity;
  r->autoCentreOfMass = body.autoCentreOfMass;
  // A hand-picked centre of mass is used as given, while the automatic one is worked out from the
  // collider's centre and scale.
  const Vec3 origin = body.autoCentreOfMass ? scaledCentre(r->centre, r->scale) : body.centreOfMass;
  // The call is handed no body description, so the type, mass and gravity choice must already be
  // in the record.
  if (!s_->rebuildShape(*r, r->shapeDesc, r->centre, r->scale, origin)) return;
  btRigidBody& b = *r->object;
  b.setDamping(body.linearDamping, body.angularDamping);
  // A kinematic body's velocity comes from its poses, so the description's velocities and angular
  // factor are applied to dynamic bodies only.
  if (body.type == BodyType::Dynamic) {
    b.setAngularFactor(toBt(body.angularFactor));
    b.setLinearVelocity(toBt(body.velocity));
    b.setAngularVelocity(toBt(body.angularVelocity));
  }
}

void PhysicsWorld::detachBody(ColliderId id) {
  ColliderRecord* r = s_->find(id);
  if (!r || !r->hasBody) return;
  // A negative slot means no vehicle. The vehicle must go before its chassis turns static, since
  // it needs a dynamic one.
  if (r->vehicle >= 0) s_->destroyVehicleRecord(uint32_t(r->vehicle));
  r->hasBody = false;
  r->autoCentreOfMass = true;
  // Bullet keeps velocities on the object, so the old motion would otherwise linger on a collider
  // that has become static.
  r->object->setLinearVelocity(btVector3(0, 0, 0));
  r->object->setAngularVelocity(btVector3(0, 0, 0));
  s_->rebuildShape(*r, r->shapeDesc, r->centre, r->scale, scaledCentre(r->centre, r->scale));
}

bool PhysicsWorld::hasBody(ColliderId id) const {
  // Uses find and not findBody, so asking about a static collider is a quiet false and not an
  // error.
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody;
}

void PhysicsWorld::setKinematic(ColliderId id, bool kinematic) {
  ColliderRecord* r = s_->findBody(id);
  if (!r) return;
  const BodyType type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  if (r->type == type) return;
  r->type = type;
  if (r->shapeDesc.kind == ShapeKind::TriangleMesh) {
    // Dynamic meshes collide as their hull, kinematic ones as triangles.
    s_->rebuildShape(*r, r->shapeDesc, r->centre, r->scale);
    return;
  }
  // Bullet files bodies by kind when they enter the world.
  const bool wasInWorld = r->inWorld;
  // Taken out while its old kind still holds, so that Bullet files it afresh on return. A disabled
  // collider was outside already and stays there.
  s_->removeFromWorld(*r);
  s_->applyBodyState(*r);
  if (wasInWorld) s_->addToWorld(*r);
}

bool PhysicsWorld::isKinematic(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody && r->type == BodyType::Kinematic;
}

void PhysicsWorld::setMass(ColliderId id, float mass) {
  ColliderRecord* r = s_->findBody(id);
  if (!r) return;
  if (!(mass > 0)) {
    s_->error("mass must be positive, got " + std::to_string(mass));
    return;
  }
  r->mass = mass;
  // A kinematic body only has the new mass noted in its record.
  if (r->type == BodyType::Dynamic) s_->applyBodyState(*r);
}

float PhysicsWorld::mass(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody ? r->mass : 0.0f;
}

void PhysicsWorld::setVelocity(ColliderId id, Vec3 v) {
  // A missing body is logged by findBody, but a kinematic one is skipped silently.
  if (ColliderRecord* r = s_->findBody(id); r && r->type == BodyType::Dynamic) {
    r->object->setLinearVelocity(toBt(v));
    r->object->activate();
  }
}

Vec3 PhysicsWorld::velocity(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody ? toVec3(r->object->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::setAngularVelocity(ColliderId id, Vec3 radiansPerSecond) {
  if (ColliderRecord* r = s_->findBody(id); r && r->type == BodyType::Dynamic) {
    r->object->setAngularVelocity(toBt(radiansPerSecond));
    r->object->activate();
  }
}

Vec3 PhysicsWorld::angularVelocity(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody ? toVec3(r->object->getAngularVelocity()) : Vec3{};
}

Vec3 PhysicsWorld::velocityAtPoint(ColliderId id, Vec3 worldPoint) const {
  const ColliderRecord* r = s_->find(id);
  if (!r || !r->hasBody) return {};
  const btRigidBody& b = *r->object;
  // Bullet wants the offset from the centre of mass in world axes, and adds the spin's share to
  // the linear velocity. Spinning at 2 rad/s about z, a point 1 unit along x gains 2 units per
  // second along y.
  return toVec3(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

void PhysicsWorld::setCentreOfMass(ColliderId id, Vec3 local) {
  ColliderRecord* r = s_->findBody(id);
  if (!r) return;
  r->autoCentreOfMass = false;
  // A Bullet body's origin is its centre of mass, so moving that centre means rebuilding the shape
  // around the new origin.
  s_->rebuildShape(*r, r->shapeDesc, r->centre, r->scale, local);
}

void PhysicsWorld::resetCentreOfMass(ColliderId id) {
  ColliderRecord* r = s_->findBody(id);
  if (!r) return;
  r->autoCentreOfMass = true;
  s_->rebuildShape(*r, r->shapeDesc, r->centre, r->scale, scaledCentre(r->centre, r->scale));
}

Vec3 PhysicsWorld::centreOfMass(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r ? r->bodyOrigin : Vec3{};
}

Vec3 PhysicsWorld::worldCentreOfMass(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  // Needs no body: a static collider has a Bullet object as well.
  return r ? toVec3(r->object->getCenterOfMassPosition()) : Vec3{};
}

// Forces reach dynamic bodies only; a kinematic body ignores them, as it
// follows its poses.
void PhysicsWorld::addForce(ColliderId id, Vec3 force, ForceMode mode) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic()) push(*r->object, toBt(force), nullptr, mode);
}

void PhysicsWorld::addRelativeForce(ColliderId id, Vec3 localForce, ForceMode mode) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic())
    push(*r->object, r->object->getWorldTransform().getBasis() * toBt(localForce), nullptr, mode);
}

void PhysicsWorld::addForceAtPosition(ColliderId id, Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic()) {
    // Bullet takes an arm and not a point: a push at (3, 1, 0) on a body centred at (1, 1, 0) has
    // the arm (2, 0, 0).
    const btVector3 at = toBt(worldPoint) - r->object->getCenterOfMassPosition();
    push(*r->object, toBt(force), &at, mode);
  }
}

void PhysicsWorld::addTorque(ColliderId id, Vec3 torque, ForceMode mode) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic()) twist(*r->object, toBt(torque), mode);
}

void PhysicsWorld::addRelativeTorque(ColliderId id, Vec3 localTorque, ForceMode mode) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic())
    twist(*r->object, r->object->getWorldTransform().getBasis() * toBt(localTorque), mode);
}

void PhysicsWorld::setUseGravity(ColliderId id, bool use) {
  ColliderRecord* r = s_->findBody(id);
  if (!r || r->useGravity == use) return;
  r->useGravity = use;
  s_->applyBodyState(*r);
}

bool PhysicsWorld::usesGravity(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->hasBody && r->useGravity;
}

void PhysicsWorld::setAngularFactor(ColliderId id, Vec3 factor) {
  if (ColliderRecord* r = s_->findBody(id)) r->object->setAngularFactor(toBt(factor));
}

void PhysicsWorld::setFreezeRotation(ColliderId id, bool x, bool y, bool z) {
  // Replaces the whole factor, so freezing x and z gives (0, 1, 0), and a partial factor set
  // earlier on y is lost.
  setAngularFactor(id, {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f});
}

void PhysicsWorld::setDamping(ColliderId id, float linear, float angular) {
  if (ColliderRecord* r = s_->findBody(id)) r->object->setDamping(linear, angular);
}

bool PhysicsWorld::isSleeping(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  // A body that is merely ready to sleep is in another activation state and still counts as awake.
  return r && r->hasBody && r->object->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::wakeUp(ColliderId id) {
  if (ColliderRecord* r = s_->findBody(id); r && r->isDynamic()) r->object->activate(true);
}

}  // namespace ovr::physics
