// Value types handed across the physics world's interface: handles, shape and
// body descriptions, events and query results. No Bullet type appears here.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/log.h"
#include "platform/math.h"

namespace ovr::physics {

inline constexpr float kDefaultStep = 0.02f;
inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A slot index plus the generation the slot had when the handle was made: a
// handle kept after its collider was destroyed no longer matches and is ignored.
// Generation 0 never names a live collider, so a default handle is "none".
struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool isNone() const { return generation == 0; }
  constexpr bool operator==(const ColliderId&) const = default;
  // One integer, for hashing or for the engine's own maps.
  constexpr uint64_t packed() const { return (uint64_t{generation} << 32) | index; }
};

struct VehicleId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool isNone() const { return generation == 0; }
  constexpr bool operator==(const VehicleId&) const = default;
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, TriangleMesh };
enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

// Sizes are in the object's local units, before its scale.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                 // sphere, capsule
  float height = 2.0f;                 // capsule, tip to tip (at least 2 * radius)
  Axis axis = Axis::Y;                 // capsule
  // Triangle mesh: xyz triples and three indices per triangle. A mesh on a
  // dynamic body collides as its convex hull (Bullet cannot move a concave mesh).
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;

  static ShapeDesc box(Vec3 halfExtents) { ShapeDesc d; d.kind = ShapeKind::Box; d.halfExtents = halfExtents; return d; }
  static ShapeDesc sphere(float r) { ShapeDesc d; d.kind = ShapeKind::Sphere; d.radius = r; return d; }
  static ShapeDesc capsule(float r, float h, Axis a = Axis::Y) {
    ShapeDesc d; d.kind = ShapeKind::Capsule; d.radius = r; d.height = h; d.axis = a; return d;
  }
  static ShapeDesc mesh(std::vector<Vec3> v, std::vector<uint32_t> i) {
    ShapeDesc d; d.kind = ShapeKind::TriangleMesh; d.vertices = std::move(v); d.indices = std::move(i); return d;
  }
};

enum class BodyType : uint8_t { Dynamic, Kinematic };

// Defaults: a dynamic 1 kg body under gravity, free to rotate, no damping,
// centre of mass at the collider's centre.
struct BodyDesc {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  bool useGravity = true;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  Vec3 angularFactor{1, 1, 1};  // 0 on an axis freezes rotation about it
  Vec3 velocity;
  Vec3 angularVelocity;         // radians per second
  bool autoCentreOfMass = true;
  Vec3 centreOfMass;            // local to the collider's pose, used when !autoCentreOfMass
};

// Defaults: a static, enabled, solid collider on layer 0 at the origin.
struct ColliderDesc {
  ShapeDesc shape;
  Vec3 centre;           // offset of the shape in the object's local space, before scale
  Vec3 scale{1, 1, 1};   // the object's scale
  Pose pose;             // the object's pose (position + rotation), scale excluded
  int layer = 0;         // 0..31
  bool trigger = false;
  bool enabled = true;
  uint64_t userData = 0;
  float friction = 0.5f;
  float restitution = 0.0f;
  bool hasBody = false;  // false: a static collider
  BodyDesc body;
};

// How add-force style calls interpret their vector (the mass-independent modes
// ignore the body's mass).
enum class ForceMode : uint8_t {
  Force,           // N, integrated over the step
  Impulse,         // N*s, applied at once
  VelocityChange,  // m/s, applied at once, mass-independent
  Acceleration,    // m/s^2, integrated over the step, mass-independent
};

// Begin carries where and how hard; end carries only the pair. `normal` points
// from b towards a; `relativeVelocity` is a's velocity minus b's at the point.
struct ContactEvent {
  ColliderId a, b;
  uint64_t userDataA = 0, userDataB = 0;
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
};

// `trigger` is the trigger collider, `other` the one overlapping it (when both
// are triggers, `trigger` is the one with the lower slot).
struct TriggerEvent {
  ColliderId trigger, other;
  uint64_t triggerUserData = 0, otherUserData = 0;
};

// Filled by each step; the vectors keep their capacity from step to step.
struct StepEvents {
  // Room for a packed crowd's contacts from the start, so a step never grows them.
  StepEvents() {
    contactBegin.reserve(kContactsAhead);
    contactEnd.reserve(kContactsAhead);
    triggerEnter.reserve(kTriggersAhead);
    triggerStay.reserve(kTriggersAhead);
    triggerExit.reserve(kTriggersAhead);
  }
  static constexpr size_t kContactsAhead = 4096, kTriggersAhead = 1024;
  std::vector<ContactEvent> contactBegin;
  std::vector<ContactEvent> contactEnd;
  std::vector<TriggerEvent> triggerEnter;
  std::vector<TriggerEvent> triggerStay;  // every step a pair overlaps, the entering step included
  std::vector<TriggerEvent> triggerExit;
  void clear() {
    contactBegin.clear(); contactEnd.clear();
    triggerEnter.clear(); triggerStay.clear(); triggerExit.clear();
  }
};

enum class TriggerQuery : uint8_t { Ignore, Include };

struct RayHit {
  ColliderId collider;
  uint64_t userData = 0;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Suspension stiffness and damping are per wheel in N/m and N*s/m.
struct WheelDesc {
  Vec3 connectionPoint;          // top of the suspension, in the chassis pose's space (metres)
  float radius = 0.4f;
  float suspensionRestLength = 0.3f;
  float suspensionStiffness = 30000.0f;
  float suspensionDamping = 3000.0f;
  float friction = 1.5f;         // tyre grip: the sideways/forward impulse cap per unit load
  bool steerable = false;
};

struct WorldSettings {
  Vec3 gravity{0, -9.81f, 0};
  // Where errors go ("PHYSICS: ..." lines); null for silence.
  DebugLog* log = nullptr;
  // Kinematic bodies on a layer that never meets itself (bullets) are looked
  // up in the broadphase once a step instead of living in it: the same contact
  // and trigger events for far less upkeep. Off by default: the solver takes a
  // dynamic body's contacts in the order Bullet's dispatcher lists their
  // manifolds, and the swept pairs' manifolds come and go in another order
  // than the broadphase's, so a body pushed by two things at once moves
  // slightly differently, which the game's longer runs amplify.
  bool sweepKinematic = false;
};

}  // namespace ovr::physics
