#include "engine/physics/physics_registry.h"

#include <string>

#include "platform/physics.h"
#include "platform/registry.h"

namespace ovr {
namespace {

// The fields every collider shares, registered on the concrete class.
template <class T>
ClassBuilder<T> addCollider(Registry& registry, const char* name) {
  ClassBuilder<T> b = registry.add<T>(name);
  b.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
      .field("center", static_cast<Vec3 T::*>(&Collider::center), ranges::any);
  return b;
}

}  // namespace

void registerPhysicsComponents(Registry& registry) {
  addCollider<BoxCollider>(registry, "BoxCollider").field("size", &BoxCollider::size, ranges::positive);
  addCollider<SphereCollider>(registry, "SphereCollider").field("radius", &SphereCollider::radius, ranges::positive);
  addCollider<CapsuleCollider>(registry, "CapsuleCollider")
      .field("radius", &CapsuleCollider::radius, ranges::positive)
      .field("height", &CapsuleCollider::height, ranges::positive);
  addCollider<MeshCollider>(registry, "MeshCollider").field("shape", &MeshCollider::shape).field("size", &MeshCollider::size, ranges::positive);
  registry.add<Rigidbody>("Rigidbody")
      .field("mass", &Rigidbody::mass, ranges::nonNegative)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity)
      .field("drag", &Rigidbody::drag, ranges::nonNegative)
      .field("angularDrag", &Rigidbody::angularDrag, ranges::nonNegative)
      .field("freezeRotationX", &Rigidbody::freezeRotationX)
      .field("freezeRotationY", &Rigidbody::freezeRotationY)
      .field("freezeRotationZ", &Rigidbody::freezeRotationZ)
      .output("velocity", &Rigidbody::velocity)
      .output("angularVelocity", &Rigidbody::angularVelocity)
      .op("wakeUp", &Rigidbody::wakeUp)
      .check(+[](const Rigidbody& body) -> std::string {
        // A body that moves under forces needs mass; only a kinematic one, moved by the game, goes without.
        if (body.mass == 0 && !body.isKinematic) return "mass: 0 is out of range for a body that is not kinematic";
        return {};
      });
}

}  // namespace ovr
