// A Bullet dynamics world behind opaque handles, stepped at a fixed rate by the engine.
//
// Driving it, once per fixed step:
//  1. push poses: setPose() for every kinematic body and every static collider
//     that moved (a kinematic body's velocity is taken from the move, so a
//     bullet moved one unit per step sweeps at 50 m/s for the contact's
//     relative velocity; call teleport() instead for a jump with no velocity);
//  2. step(dt): one Bullet substep of dt, then the events are gathered;
//  3. read events() (valid until the next step) and read back pose() of
//     dynamic bodies.
// Every call taking a handle checks it: a stale or unknown handle logs one
// "PHYSICS: " line and the call does nothing (or returns a neutral value).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backends/physics/physics_types.h"

namespace ovr::physics {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const WorldSettings& settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- World --------------------------------------------------------------
  void step(float dt = kDefaultStep);
  const StepEvents& events() const;
  void setGravity(Vec3 g);
  Vec3 gravity() const;
  // Layers collide with every layer by default; this works both ways (a with
  // b and b with a). Applies to pairs found after the call.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  int colliderCount() const;
  // Kinematic bodies on a layer that never meets itself are swept against the
  // broadphase rather than kept in it (WorldSettings::sweepKinematic): the same
  // events, less upkeep. Switching moves the bodies in or out at once.
  void setSweepKinematic(bool on);
  bool sweepsKinematic() const;

  // --- Colliders ----------------------------------------------------------
  ColliderId createCollider(const ColliderDesc& desc);
  // Pairs it was touching end (or exit) in the next step's events.
  void destroyCollider(ColliderId id);
  bool isValid(ColliderId id) const;
  // Switched off, it leaves the world: no contacts, no queries; pairs it was
  // touching end in the next step's events. Switched on, it comes back where it was.
  void setEnabled(ColliderId id, bool enabled);
  bool isEnabled(ColliderId id) const;
  void setTrigger(ColliderId id, bool trigger);
  bool isTrigger(ColliderId id) const;
  void setLayer(ColliderId id, int layer);
  int layer(ColliderId id) const;
  void setUserData(ColliderId id, uint64_t userData);
  uint64_t userData(ColliderId id) const;
  void setShape(ColliderId id, const ShapeDesc& shape, Vec3 centre);
  void setScale(ColliderId id, Vec3 scale);
  void setFriction(ColliderId id, float friction, float restitution);

  // The object's pose (not the centre of mass's). For kinematic bodies the move
  // becomes their velocity over the next step; for dynamic bodies and static
  // colliders it is a plain teleport that keeps the velocity.
  void setPose(ColliderId id, const Pose& pose);
  // Like setPose, but a kinematic body does not sweep: its velocity is zero.
  void teleport(ColliderId id, const Pose& pose);
  Pose pose(ColliderId id) const;

  // --- Bodies (a collider with a body is dynamic or kinematic) ------------
  void attachBody(ColliderId id, const BodyDesc& body);
  void detachBody(ColliderId id);  // back to a static collider
  bool hasBody(ColliderId id) const;
  void setKinematic(ColliderId id, bool kinematic);
  bool isKinematic(ColliderId id) const;
  void setMass(ColliderId id, float mass);
  float mass(ColliderId id) const;
  void setVelocity(ColliderId id, Vec3 v);
  Vec3 velocity(ColliderId id) const;
  void setAngularVelocity(ColliderId id, Vec3 radiansPerSecond);
  Vec3 angularVelocity(ColliderId id) const;
  Vec3 velocityAtPoint(ColliderId id, Vec3 worldPoint) const;
  // Local to the collider's pose; the shape stays where it is.
  void setCentreOfMass(ColliderId id, Vec3 local);
  void resetCentreOfMass(ColliderId id);  // back to the collider's centre
  Vec3 centreOfMass(ColliderId id) const;
  Vec3 worldCentreOfMass(ColliderId id) const;
  void addForce(ColliderId id, Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(ColliderId id, Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(ColliderId id, Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(ColliderId id, Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(ColliderId id, Vec3 localTorque, ForceMode mode = ForceMode::Force);
  void setUseGravity(ColliderId id, bool use);
  bool usesGravity(ColliderId id) const;
  // 1 lets the body turn about that world axis, 0 freezes it.
  void setAngularFactor(ColliderId id, Vec3 factor);
  void setFreezeRotation(ColliderId id, bool x, bool y, bool z);
  void setDamping(ColliderId id, float linear, float angular);
  bool isSleeping(ColliderId id) const;
  void wakeUp(ColliderId id);

  // --- Queries ------------------------------------------------------------
  // The first collider hit within maxDistance (kInfinity allowed) on a layer in
  // layerMask. Disabled colliders are never hit.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                uint32_t layerMask = kAllLayers,
                                TriggerQuery triggers = TriggerQuery::Ignore) const;
  // Replaces `out` with every collider on a layer in layerMask overlapping the
  // sphere, each once.
  void overlapSphere(Vec3 centre, float radius, std::vector<ColliderId>& out,
                     uint32_t layerMask = kAllLayers,
                     TriggerQuery triggers = TriggerQuery::Include) const;

  // --- Vehicles (raycast wheels on a dynamic chassis) ---------------------
  // The chassis must be a dynamic body; it is kept awake while the vehicle lives.
  // Destroying the chassis destroys its vehicle.
  VehicleId createVehicle(ColliderId chassis);
  void destroyVehicle(VehicleId id);
  bool isValid(VehicleId id) const;
  // Returns the wheel's index (0, 1, ...) or -1 on a bad vehicle.
  int addWheel(VehicleId id, const WheelDesc& wheel);
  int wheelCount(VehicleId id) const;
  // Drive force at the contact = motor torque / radius (N), along the wheel's
  // rolling direction; positive drives forward (+z of the chassis).
  void setMotorTorque(VehicleId id, int wheel, float newtonMetres);
  float motorTorque(VehicleId id, int wheel) const;
  // Brake: the largest force the contact may spend stopping the wheel's roll is
  // brake torque / radius (N), handed to Bullet as its brake value, an impulse
  // cap per step: brakeTorque / radius * dt (N*s). A brake never pushes backwards.
  void setBrakeTorque(VehicleId id, int wheel, float newtonMetres);
  float brakeTorque(VehicleId id, int wheel) const;
  // Degrees about the chassis up axis; positive turns the wheel's front towards +x.
  // Only steerable wheels take it (others log and stay straight).
  void setSteerAngle(VehicleId id, int wheel, float degrees);
  float steerAngle(VehicleId id, int wheel) const;
  float wheelRadius(VehicleId id, int wheel) const;
  // Revolutions per minute, positive when rolling forward.
  float wheelRpm(VehicleId id, int wheel) const;
  bool wheelGrounded(VehicleId id, int wheel) const;
  // The wheel's centre and rotation (steer and roll included) after the last step.
  Pose wheelPose(VehicleId id, int wheel) const;

  struct State;  // Bullet's world and our records, defined in the sources only

 private:
  std::unique_ptr<State> s_;
};

}  // namespace ovr::physics
