// Collider and body components turned into the backend's descriptions, and the
// small keys the physics system compares each step to see what a designer changed.
#pragma once

#include <cstdint>

#include "backends/physics/physics_types.h"
#include "platform/physics.h"

namespace ovr {

struct ShapeKey {
  int kind = -1;
  Vec3 center, a;
  float b = 0, c = 0;
  bool operator==(const ShapeKey&) const = default;
};

struct BodyKey {
  bool kinematic = false, gravity = true;
  float mass = 1, drag = 0, angularDrag = 0;
  bool freezeX = false, freezeY = false, freezeZ = false;
  bool operator==(const BodyKey&) const = default;
};

// Which collider class a component is, found once: its class never changes,
// and the step reads the key of every collider.
enum class ColliderKind : uint8_t { Box, Sphere, Capsule, Mesh, Other };
ColliderKind colliderKindOf(const Collider& c);
ShapeKey shapeKeyOf(const Collider& c, ColliderKind kind);
ShapeKey shapeKeyOf(const Collider& c);
physics::ShapeDesc shapeOf(const Collider& c);
BodyKey bodyKeyOf(const Rigidbody& rb);
physics::BodyDesc bodyDescOf(const Rigidbody& rb);
physics::ForceMode backendMode(ForceMode mode);

}  // namespace ovr
