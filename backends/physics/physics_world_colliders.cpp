// Colliders: making and destroying them, their flags, shape and pose.
#include <cstdio>
#include <string>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_world.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

namespace {

// The layer later serves as a shift count into a 32-bit layer mask, so a value outside the range
// must not reach a collider.
bool validLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// Changes the given bits alone, so the static and kinematic bits set by applyBodyState survive a
// change of the trigger bit.
void setFlag(btCollisionObject& o, int flag, bool on) {
  int flags = o.getCollisionFlags();
  o.setCollisionFlags(on ? flags | flag : flags & ~flag);
}

}  // namespace

// --- State helpers ----------------------------------------------------------

void PhysicsWorld::State::removeFromWorld(ColliderRecord& r) {
  if (!r.inWorld) return;
  if (r.vehicle >= 0 && vehicles[size_t(r.vehicle)].inWorld) {
    world->removeAction(vehicles[size_t(r.vehicle)].vehicle.get());
    vehicles[size_t(r.vehicle)].inWorld = false;
  }
  sweep.forget(*r.object);
  world->removeRigidBody(r.object.get());
  r.inWorld = false;
}

void PhysicsWorld::State::addToWorld(ColliderRecord& r) {
  if (r.inWorld || !r.enabled) return;
  // Everything enters with one group; PairFilter decides which pairs meet.
  world->addRigidBody(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  r.inWorld = true;
  if (sweepable(r)) sweep.add(*r.object, *broadphase);
  // A kinematic body coming back must not sweep from where it left.
  if (r.hasBody && r.type == BodyType::Kinematic) r.object->setInterpolationWorldTransform(r.object->getWorldTransform());
  if (r.vehicle >= 0 && !vehicles[size_t(r.vehicle)].inWorld) {
    world->addAction(vehicles[size_t(r.vehicle)].vehicle.get());
    vehicles[size_t(r.vehicle)].inWorld = true;
  }
}

bool PhysicsWorld::State::sweepable(const ColliderRecord& r) const {
  const int layer = objectLayer(r.object.get());
  return sweepKinematic && r.hasBody && r.type == BodyType::Kinematic && !((layers[size_t(layer)] >> layer) & 1u);
}

// Outside the world there is nothing to refresh, because the next addToWorld makes Bullet find the
// pairs anew anyway.
void PhysicsWorld::State::reinsert(ColliderRecord& r) {
  if (!r.inWorld) return;
  removeFromWorld(r);
  addToWorld(r);
}

// Brings Bullet's mass, flags, activation and gravity in line with the record. Call it after the
// shape and world transform are set, since the inertia depends on both, and before addToWorld,
// since Bullet sorts bodies into static and non-static as they are added.
void PhysicsWorld::State::applyBodyState(ColliderRecord& r) {
  btRigidBody& b = *r.object;
  // Both type bits are cleared first, so a body that changed type does not keep the old one. The
  // other bits, such as the trigger one, pass through.
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!r.hasBody) {
    b.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    // A sleeping static lets a sleeping body resting on it skip the narrowphase.
    b.forceActivationState(ISLAND_SLEEPING);
  } else if (r.type == BodyType::Kinematic) {
    b.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet does not work out a kinematic body's velocity while it sleeps, so it must stay awake.
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    // The inertia is taken about the shape's origin, which is the centre of mass because
    // buildShape shifts the geometry to suit.
    b.getCollisionShape()->calculateLocalInertia(r.mass, inertia);
    b.setMassProps(r.mass, inertia);
    b.updateInertiaTensor();
    // A chassis must not doze off: setting an engine force on a wheel does not wake the body in
    // Bullet.
    b.forceActivationState(r.vehicle >= 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.setDeactivationTime(0);
  }
  // setMassProps sets or clears the static bit by itself according to the mass. Writing the flags
  // last overrides that, so a kinematic body with mass 0 is not marked static as well.
  b.setCollisionFlags(flags);

  const bool gravityOn = r.hasBody && r.type == BodyType::Dynamic && r.useGravity;
  // Zero gravity alone would not last: Bullet gives a non-static body the world's gravity when it
  // is added, unless this flag is set.
  b.setFlags(gravityOn ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.setGravity(gravityOn ? world->getGravity() : btVector3(0, 0, 0));
}

// Converts a collider's pose to Bullet's transform, whose origin is the centre of mass. With no
// rotation, a pose at (0, 5, 0) and a bodyOrigin of (0, 1, 0) give an origin of (0, 6, 0). The
// rotation is the same in both.
btTransform PhysicsWorld::State::bodyTransform(const ColliderRecord& r, const Pose& pose) const {
  btTransform t = toBt(pose);
  t.setOrigin(t(toBt(r.bodyOrigin)));
  return t;
}

// Inverse of bodyTransform: the rotated bodyOrigin is taken off again, so (0, 6, 0) less (0, 1, 0)
// gives back (0, 5, 0).
Pose PhysicsWorld::State::poseOf(const ColliderRecord& r) const {
  const btTransform& t = r.object->getWorldTransform();
  return {toVec3(t.getOrigin() - t.getBasis() * toBt(r.bodyOrigin)), toQuat(t.getRotation())};
}

bool PhysicsWorld::State::rebuildShape(ColliderRecord& r, const ShapeDesc& shape, Vec3 centre, Vec3 scale,
                                       std::optional<Vec3> bodyOrigin, std::source_location where) {
  const Pose pose = poseOf(r);
  const Vec3 origin = bodyOrigin ? *bodyOrigin
                      : (r.autoCentreOfMass || !r.hasBody) ? scaledCentre(centre, scale)
                                                          : r.bodyOrigin;
  BuiltShape built;
  // Kept strings: a shape refused in play (a pick-up collapsed flat) allocates nothing.
  std::string& why = shapeRefusal;
  why.clear();
  const ShapePlacement placement{centre, scale, origin, r.isDynamic() && shape.kind == ShapeKind::TriangleMesh};
  if (!buildShape(shape, placement, built, why)) {
    char collider[32];
    std::snprintf(collider, sizeof collider, "collider %d: ", r.object->getUserIndex());
    std::string& what = shapeFault;
    what.assign(collider);
    what += why;
    error(what, where);
    return false;
  }
  // Bullet caches collision algorithms per pair and shape type: leave the world
  // before the shape changes under them.
  const bool wasInWorld = r.inWorld;
  removeFromWorld(r);
  r.object->setCollisionShape(built.root());
  r.shape = std::move(built);
  if (&shape != &r.shapeDesc) r.shapeDesc = shape;
  r.centre = centre;
  r.scale = scale;
  r.bodyOrigin = origin;
  const btTransform t = bodyTransform(r, pose);
  r.object->setWorldTransform(t);
  r.object->setInterpolationWorldTransform(t);
  applyBodyState(r);
  if (wasInWorld) addToWorld(r);
  return true;
}

// --- Making and destroying --------------------------------------------------

ColliderId PhysicsWorld::createCollider(const ColliderDesc& desc) {
  if (!validLayer(desc.layer)) {
    s_->error("layer must be 0..31, got " + std::to_string(desc.layer));
    return {};
  }
  if (desc.hasBody && desc.body.type == BodyType::Dynamic && !(desc.body.mass > 0)) {
    s_->error("a dynamic body's mass must be positive, got " + std::to_string(desc.body.mass));
    return {};
  }
  const bool dynamic = desc.hasBody && desc.body.type == BodyType::Dynamic;
  const Vec3 origin = (desc.hasBody && !desc.body.autoCentreOfMass) ? desc.body.centreOfMass
                                                                     : scaledCentre(desc.centre, desc.scale);
  BuiltShape built;
  std::string why;
  if (!buildShape(desc.shape, {desc.centre, desc.scale, origin, dynamic && desc.shape.kind == ShapeKind::TriangleMesh},
                  built, why)) {
    s_->error("cannot make collider: " + why);
    return {};
  }

  uint32_t slot;
  if (!s_->freeColliders.empty()) {
    slot = s_->freeColliders.back();
    s_->freeColliders.pop_back();
  } else {
    slot = uint32_t(s_->colliders.size());
    s_->colliders.emplace_back().generation = 1;
    s_->freeColliders.reserve(s_->colliders.capacity());  // destroying one never allocates
  }
  ColliderRecord& r = s_->colliders[slot];
  r.alive = true;
  r.shape = std::move(built);
  r.shapeDesc = desc.shape;
  r.centre = desc.centre;
  r.scale = desc.scale;
  r.enabled = desc.enabled;
  r.inWorld = false;
  r.userData = desc.userData;
  r.hasBody = desc.hasBody;
  r.type = desc.body.type;
  r.mass = desc.body.mass;
  r.useGravity = desc.body.useGravity;
  r.autoCentreOfMass = desc.body.autoCentreOfMass;
  r.bodyOrigin = origin;
  r.vehicle = -1;

  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.shape.root());
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  info.m_linearDamping = desc.body.linearDamping;
  info.m_angularDamping = desc.body.angularDamping;
  r.object = std::make_unique<btRigidBody>(info);
  btRigidBody& b = *r.object;
  b.setUserIndex(int(slot));
  b.setUserIndex2(desc.layer);
  b.setUserIndex3(int(r.generation));
  if (desc.trigger) setFlag(b, btCollisionObject::CF_NO_CONTACT_RESPONSE, true);
  const btTransform t = s_->bodyTransform(r, desc.pose);
  b.setWorldTransform(t);
  b.setInterpolationWorldTransform(t);
  s_->applyBodyState(r);
  if (dynamic) {
    b.setAngularFactor(toBt(desc.body.angularFactor));
    b.setLinearVelocity(toBt(desc.body.velocity));
    b.setAngularVelocity(toBt(desc.body.angularVelocity));
  }
  s_->addToWorld(r);
  ++s_->liveColliders;
  return {slot, r.generation};
}

void PhysicsWorld::destroyCollider(ColliderId id) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  // The vehicle goes first, while its chassis body still exists and the generation still matches.
  // This also resets r->vehicle to -1, so removeFromWorld finds no vehicle to handle.
  if (r->vehicle >= 0) s_->destroyVehicleRecord(uint32_t(r->vehicle));
  s_->removeFromWorld(*r);
  // The body goes before the shape it points to.
  r->object.reset();
  r->shape = BuiltShape{};
  r->shapeDesc = ShapeDesc{};
  r->alive = false;
  // Skip 0 on wrap-around: it means "no collider".
  if (++r->generation == 0) r->generation = 1;
  s_->freeColliders.push_back(id.index);
  --s_->liveColliders;
}

// The generation tells a reused slot from the one an old id meant: after slot 3 with generation 1
// is destroyed, the record holds generation 2 and the id {3, 1} no longer matches.
bool PhysicsWorld::isValid(ColliderId id) const {
  return id.index < s_->colliders.size() && s_->colliders[id.index].alive &&
         s_->colliders[id.index].generation == id.generation;
}

// --- Flags ------------------------------------------------------------------

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
  ColliderRecord* r = s_->find(id);
  if (!r || r->enabled == enabled) return;
  // Must be stored before addToWorld, which refuses a collider that is not enabled.
  r->enabled = enabled;
  if (enabled) s_->addToWorld(*r);
  else s_->removeFromWorld(*r);
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && r->enabled;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  if (ColliderRecord* r = s_->find(id)) setFlag(*r->object, btCollisionObject::CF_NO_CONTACT_RESPONSE, trigger);
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r && isTriggerObject(r->object.get());
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  if (!validLayer(layer)) {
    s_->error("layer must be 0..31, got " + std::to_string(layer));
    return;
  }
  // Reinserting drops the body's pairs and cached contacts, so an unchanged layer skips it.
  if (r->object->getUserIndex2() == layer) return;
  r->object->setUserIndex2(layer);
  // The broadphase filters a pair only when it is found: find them again.
  s_->reinsert(*r);
}

// A dead id gives 0, which is also a real layer; ask isValid where the difference matters.
int PhysicsWorld::layer(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r ? objectLayer(r->object.get()) : 0;
}

void PhysicsWorld::setUserData(ColliderId id, uint64_t userData) {
  if (ColliderRecord* r = s_->find(id)) r->userData = userData;
}

uint64_t PhysicsWorld::userData(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r ? r->userData : 0;
}

// Passes no body origin, so rebuildShape chooses it. A shape that cannot be built is reported
// there and the old one stays.
void PhysicsWorld::setShape(ColliderId id, const ShapeDesc& shape, Vec3 centre) {
  if (ColliderRecord* r = s_->find(id)) s_->rebuildShape(*r, shape, centre, r->scale);
}

void PhysicsWorld::setScale(ColliderId id, Vec3 scale) {
  ColliderRecord* r = s_->find(id);
  // An equal scale returns early, which saves a rebuild and keeps the contacts.
  if (!r || r->scale == scale) return;
  s_->rebuildShape(*r, r->shapeDesc, r->centre, scale);
}

void PhysicsWorld::setFriction(ColliderId id, float friction, float restitution) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  r->object->setFriction(friction);
  r->object->setRestitution(restitution);
}

// --- Pose -------------------------------------------------------------------

void PhysicsWorld::setPose(ColliderId id, const Pose& pose) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  btRigidBody& b = *r->object;
  const btTransform t = s_->bodyTransform(*r, pose);
  b.setWorldTransform(t);
  if (!r->hasBody) {
    b.setInterpolationWorldTransform(t);
    // Statics sleep, so the step does not refresh their bounds.
    if (r->inWorld) s_->world->updateSingleAabb(&b);
  } else if (r->type == BodyType::Dynamic) {
    b.setInterpolationWorldTransform(t);
    b.activate(true);
  }
  // A kinematic body keeps last step's transform as its interpolation one:
  // Bullet derives its velocity from the difference. A swept one's box follows
  // at once, for the queries.
  if (r->hasBody && r->type == BodyType::Kinematic && r->inWorld && s_->sweep.isSwept(b)) s_->sweep.moved(b);
}

// Differs from setPose for kinematic bodies alone: with both transforms equal, Bullet derives no
// velocity from the jump, so bodies in contact are not flung. The copy must follow setPose, which
// writes the new transform.
void PhysicsWorld::teleport(ColliderId id, const Pose& pose) {
  ColliderRecord* r = s_->find(id);
  if (!r) return;
  setPose(id, pose);
  r->object->setInterpolationWorldTransform(r->object->getWorldTransform());
}

Pose PhysicsWorld::pose(ColliderId id) const {
  const ColliderRecord* r = s_->find(id);
  return r ? s_->poseOf(*r) : Pose{};
}

}  // namespace ovr::physics
