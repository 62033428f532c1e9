// The body calls of Rigidbody components, forwarded to the backend collider they drive.
#include "engine/physics/physics_system.h"

#include "engine/physics/physics_access.h"

namespace ovr {

Vec3 PhysicsSystem::velocity(const Rigidbody& rb) const {
  const Record* r = bodyRecord(rb);
  return r ? backend_.velocity(r->id) : Vec3{};
}
// A body switched between kinematic and dynamic since the last step takes the
// switch before it is given a velocity: a store let go from its rack in a frame
// step flies off with the velocity it is given there, not with none.
const PhysicsSystem::Record* PhysicsSystem::switchedBody(const Rigidbody& rb) {
  const Record* found = bodyRecord(rb);
  if (!found || found->bodyKey.kinematic == rb.isKinematic) return found;
  Record& r = records_[static_cast<size_t>(found - records_.data())];
  r.bodyKey.kinematic = rb.isKinematic;
  backend_.setKinematic(r.id, rb.isKinematic);
  return &r;
}

void PhysicsSystem::setVelocity(Rigidbody& rb, Vec3 v) {
  if (const Record* r = switchedBody(rb)) backend_.setVelocity(r->id, v);
}
Vec3 PhysicsSystem::angularVelocity(const Rigidbody& rb) const {
  const Record* r = bodyRecord(rb);
  return r ? backend_.angularVelocity(r->id) : Vec3{};
}
void PhysicsSystem::setAngularVelocity(Rigidbody& rb, Vec3 w) {
  if (const Record* r = switchedBody(rb)) backend_.setAngularVelocity(r->id, w);
}
void PhysicsSystem::addForce(Rigidbody& rb, Vec3 force, ForceMode mode, bool local) {
  const Record* r = bodyRecord(rb);
  if (!r) return;
  if (local) backend_.addRelativeForce(r->id, force, backendMode(mode));
  else backend_.addForce(r->id, force, backendMode(mode));
}
void PhysicsSystem::addForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (const Record* r = bodyRecord(rb)) backend_.addForceAtPosition(r->id, force, worldPoint, backendMode(mode));
}
void PhysicsSystem::addTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) {
  if (const Record* r = bodyRecord(rb)) backend_.addTorque(r->id, torque, backendMode(mode));
}
Vec3 PhysicsSystem::velocityAtPoint(const Rigidbody& rb, Vec3 worldPoint) const {
  const Record* r = bodyRecord(rb);
  return r ? backend_.velocityAtPoint(r->id, worldPoint) : Vec3{};
}
void PhysicsSystem::setCenterOfMass(Rigidbody& rb, const Vec3* local) {
  const Record* r = bodyRecord(rb);
  if (!r) return;
  if (local) backend_.setCentreOfMass(r->id, *local);
  else backend_.resetCentreOfMass(r->id);
}
Vec3 PhysicsSystem::centerOfMass(const Rigidbody& rb, bool world) const {
  const Record* r = bodyRecord(rb);
  if (!r) return world ? rb.transform().position() : Vec3{};
  return world ? backend_.worldCentreOfMass(r->id) : backend_.centreOfMass(r->id);
}
bool PhysicsSystem::isSleeping(const Rigidbody& rb) const {
  const Record* r = bodyRecord(rb);
  return r && backend_.isSleeping(r->id);
}
void PhysicsSystem::wakeUp(Rigidbody& rb) {
  if (const Record* r = bodyRecord(rb)) backend_.wakeUp(r->id);
}
void PhysicsSystem::teleport(Rigidbody& rb, Vec3 position, Quat rotation) {
  rb.transform().setPositionAndRotation(position, rotation);
  const Record* r = bodyRecord(rb);
  if (!r) return;
  backend_.teleport(r->id, {position, rotation});
  // The backend has the pose already; a push before the next step would sweep a kinematic body.
  rb.transform().clearPoseChanged();
}

}  // namespace ovr
