// The component side of colliders and bodies: calls go to the physics system
// that bound them, and read as neutral values before it has.
#include "engine/physics/physics_access.h"

namespace ovr {

Rigidbody* Collider::attachedRigidbody() const { return getComponent<Rigidbody>(); }
// Null until a physics system has bound the collider, so callers must check it.
PhysicsQueries* Collider::queries() const { return link_; }

Vec3 Rigidbody::velocity() const { return link_ ? link_->velocity(*this) : Vec3{}; }
// A velocity set while the body is unbound is dropped, not kept for the bind.
void Rigidbody::setVelocity(Vec3 v) {
  if (link_) link_->setVelocity(*this, v);
}
Vec3 Rigidbody::angularVelocity() const { return link_ ? link_->angularVelocity(*this) : Vec3{}; }
void Rigidbody::setAngularVelocity(Vec3 w) {
  if (link_) link_->setAngularVelocity(*this, w);
}
// The last argument says which space the force is in: false here for world space, true in
// addRelativeForce for the body's own.
void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (link_) link_->addForce(*this, force, mode, false);
}
void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
  if (link_) link_->addForce(*this, localForce, mode, true);
}
void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (link_) link_->addForceAtPosition(*this, force, worldPoint, mode);
}
void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (link_) link_->addTorque(*this, torque, mode);
}
Vec3 Rigidbody::velocityAtPoint(Vec3 worldPoint) const { return link_ ? link_->velocityAtPoint(*this, worldPoint) : Vec3{}; }
// The link gets the address of this parameter, so it is valid only during the call;
// resetCenterOfMass passes null through the same function to give up the custom centre.
void Rigidbody::setCenterOfMass(Vec3 local) {
  if (link_) link_->setCenterOfMass(*this, &local);
}
void Rigidbody::resetCenterOfMass() {
  if (link_) link_->setCenterOfMass(*this, nullptr);
}
Vec3 Rigidbody::centerOfMass() const { return link_ ? link_->centerOfMass(*this, false) : Vec3{}; }
// An unbound body answers with its object's position, so the result is still a usable world point
// rather than the origin.
Vec3 Rigidbody::worldCenterOfMass() const { return link_ ? link_->centerOfMass(*this, true) : transform().position(); }
bool Rigidbody::isSleeping() const { return link_ && link_->isSleeping(*this); }
void Rigidbody::wakeUp() {
  if (link_) link_->wakeUp(*this);
}
// Unlike the setters above, this takes effect without a link too: the pose then goes straight into
// the transform.
void Rigidbody::teleport(Vec3 position, Quat rotation) {
  if (link_) link_->teleport(*this, position, rotation);
  else transform().setPositionAndRotation(position, rotation);
}

PhysicsQueries* findPhysics(const Engine& engine) { return engine.service<PhysicsQueries>(); }

// Without a physics system this is a miss, and hit keeps what the caller had in it.
bool raycast(const Engine& engine, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
             RaycastHit& hit) {
  PhysicsQueries* q = findPhysics(engine);
  return q && q->raycast(origin, direction, maxDistance, layerMask, hit);
}

// The list is emptied first, so no results of an earlier call remain when there is no physics
// system.
void overlapSphere(const Engine& engine, Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
  out.clear();
  if (PhysicsQueries* q = findPhysics(engine)) q->overlapSphere(center, radius, layerMask, out);
}

// Without a physics system the answer is ordinary earth gravity, pointing down y.
Vec3 worldGravity(const Engine& engine) {
  PhysicsQueries* q = findPhysics(engine);
  return q ? q->gravity() : Vec3{0, -9.81f, 0};
}

}  // namespace ovr
