// Colliders, rigid bodies and physics queries as game code sees them.
//
// Colliders and bodies are plain components with designer fields; the engine's
// physics system reads those fields before every fixed step, so writing a field
// (isTrigger, size, mass, isKinematic ...) takes effect at the next step. A
// collider is in the world while it is enabled (Component::setEnabled) and its
// object is active. A Rigidbody drives the first collider on its own object.
//
// Contact and trigger events go to every component on both objects, after the
// fixed step's physics: onContactBegin/End for solid pairs, onTriggerEnter/Stay/
// Exit when either collider is a trigger (Stay every step they overlap, the
// entering step included). A collider that is switched off or removed while
// touching reports its end (or exit) to the other object; a removed object
// itself hears nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"

namespace ovr {

class Rigidbody;
class PhysicsLink;

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

enum class ForceMode : uint8_t {
  Force,           // N, spread over the step
  Impulse,         // N*s, at once
  VelocityChange,  // m/s, at once, whatever the mass
  Acceleration,    // m/s^2, spread over the step, whatever the mass
};

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Queries over the colliders that are in the world. Triggers are never hit by
// rays; sphere overlaps include them.
class PhysicsQueries {
 public:
  virtual ~PhysicsQueries() = default;
  // The nearest collider within maxDistance on a layer in layerMask.
  virtual bool raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) const = 0;
  // Replaces `out` with every collider on a layer in layerMask overlapping the sphere.
  virtual void overlapSphere(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const = 0;
  // The world's gravity, m/s^2.
  virtual Vec3 gravity() const = 0;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // local to the object, before its scale

  // The same switch as Component::setEnabled, by its physics name.
  void setColliderEnabled(bool on) { setEnabled(on); }
  Rigidbody* attachedRigidbody() const;
  // The engine's physics queries, or none before the physics system has seen this collider.
  PhysicsQueries* queries() const;

  void onRemoved() override { link_ = nullptr; }

 private:
  friend class PhysicsAccess;
  PhysicsLink* link_ = nullptr;
  uint32_t slot_ = 0;  // the physics system's record, when link_ is set
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};

// Along the object's y axis; height is tip to tip.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
};

// Always static. Generated shapes for now: a flat ground of `size` (x, z) at
// the object's origin, or a closed box of `size`.
class MeshCollider : public Collider {
 public:
  std::string shape = "ground";  // "ground" or "box"
  Vec3 size{100, 1, 100};
};

// Angular velocities are in radians per second, about world axes.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  void freezeRotation(bool frozen) { freezeRotationX = freezeRotationY = freezeRotationZ = frozen; }
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  Vec3 velocityAtPoint(Vec3 worldPoint) const;
  // Local to the object; resetCenterOfMass goes back to the collider's centre.
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 centerOfMass() const;
  Vec3 worldCenterOfMass() const;
  bool isSleeping() const;
  void wakeUp();
  // Moves a kinematic body so it sweeps to the pose over the next step (a plain
  // transform write does the same); teleport() jumps without a sweep.
  void teleport(Vec3 position, Quat rotation);

  void onRemoved() override { link_ = nullptr; }

  // For the physics system: a body that drives no collider yet.
  static constexpr uint32_t kNoSlot = 0xffffffffu;

 private:
  friend class PhysicsAccess;
  PhysicsLink* link_ = nullptr;
  uint32_t slot_ = kNoSlot;  // the record of the collider it drives
};

// What components reach of the engine's physics system. The system implements it.
class PhysicsLink : public PhysicsQueries {
 public:
  virtual Vec3 velocity(const Rigidbody&) const = 0;
  virtual void setVelocity(Rigidbody&, Vec3) = 0;
  virtual Vec3 angularVelocity(const Rigidbody&) const = 0;
  virtual void setAngularVelocity(Rigidbody&, Vec3) = 0;
  virtual void addForce(Rigidbody&, Vec3 force, ForceMode mode, bool local) = 0;
  virtual void addForceAtPosition(Rigidbody&, Vec3 force, Vec3 worldPoint, ForceMode mode) = 0;
  virtual void addTorque(Rigidbody&, Vec3 torque, ForceMode mode) = 0;
  virtual Vec3 velocityAtPoint(const Rigidbody&, Vec3 worldPoint) const = 0;
  virtual void setCenterOfMass(Rigidbody&, const Vec3* local) = 0;
  virtual Vec3 centerOfMass(const Rigidbody&, bool world) const = 0;
  virtual bool isSleeping(const Rigidbody&) const = 0;
  virtual void wakeUp(Rigidbody&) = 0;
  virtual void teleport(Rigidbody&, Vec3 position, Quat rotation) = 0;

 protected:
  ~PhysicsLink() override = default;
};

// The physics queries of the world `engine` runs, found through any collider in
// it; none when no collider is in the world (a query would find nothing anyway).
PhysicsQueries* findPhysics(const Engine& engine);

// Queries that read as "nothing there" when the world has no physics.
bool raycast(const Engine& engine, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
             RaycastHit& hit);
void overlapSphere(const Engine& engine, Vec3 center, float radius, uint32_t layerMask,
                   std::vector<Collider*>& out);
// The world's gravity; Earth's (0, -9.81, 0) when the world has no physics.
Vec3 worldGravity(const Engine& engine);

}  // namespace ovr
