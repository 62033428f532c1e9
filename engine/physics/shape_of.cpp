#include "engine/physics/shape_of.h"

namespace ovr {
namespace {

// A flat ground of size.x by size.z at the object's origin, facing up.
physics::ShapeDesc groundMesh(Vec3 size) {
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  // size.y plays no part. The winding 0, 2, 1 gives a normal along +y by the right-hand rule.
  return physics::ShapeDesc::mesh({{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}}, {0, 2, 1, 0, 3, 2});
}

physics::ShapeDesc boxMesh(Vec3 size) {
  Vec3 h = size * 0.5f;
  std::vector<Vec3> v;
  // The bits of i pick the signs of x, y and z, so corner 5 (binary 101) is +x, -y, +z. The face
  // indices below rely on this numbering.
  for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  std::vector<uint32_t> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  return physics::ShapeDesc::mesh(std::move(v), std::move(faces));
}

}  // namespace

ColliderKind colliderKindOf(const Collider& c) {
  if (dynamic_cast<const BoxCollider*>(&c)) return ColliderKind::Box;
  if (dynamic_cast<const SphereCollider*>(&c)) return ColliderKind::Sphere;
  if (dynamic_cast<const CapsuleCollider*>(&c)) return ColliderKind::Capsule;
  if (dynamic_cast<const MeshCollider*>(&c)) return ColliderKind::Mesh;
  return ColliderKind::Other;
}

ShapeKey shapeKeyOf(const Collider& c, ColliderKind kind) {
  switch (kind) {
    case ColliderKind::Box: return {0, c.center, static_cast<const BoxCollider&>(c).size};
    case ColliderKind::Sphere: return {1, c.center, {}, static_cast<const SphereCollider&>(c).radius};
    case ColliderKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(c);
      return {2, c.center, {}, capsule.radius, capsule.height};
    }
    case ColliderKind::Mesh: {
      const auto& mesh = static_cast<const MeshCollider&>(c);
      return {mesh.shape == "box" ? 4 : 3, c.center, mesh.size};
    }
    case ColliderKind::Other: break;
  }
  return {};
}

ShapeKey shapeKeyOf(const Collider& c) { return shapeKeyOf(c, colliderKindOf(c)); }

physics::ShapeDesc shapeOf(const Collider& c) {
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return physics::ShapeDesc::box(box->size * 0.5f);
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return physics::ShapeDesc::sphere(sphere->radius);
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c))
    return physics::ShapeDesc::capsule(capsule->radius, capsule->height);
  // A shape name other than "box" becomes the flat ground, matching kind 3 in the key.
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) return mesh->shape == "box" ? boxMesh(mesh->size) : groundMesh(mesh->size);
  return physics::ShapeDesc::box({0.5f, 0.5f, 0.5f});
}

BodyKey bodyKeyOf(const Rigidbody& rb) {
  // Filled by position, so the order must follow BodyKey's members; swapped bools would still
  // compile.
  return {rb.isKinematic, rb.useGravity, rb.mass, rb.drag, rb.angularDrag,
          rb.freezeRotationX, rb.freezeRotationY, rb.freezeRotationZ};
}

physics::BodyDesc bodyDescOf(const Rigidbody& rb) {
  physics::BodyDesc d;
  d.type = rb.isKinematic ? physics::BodyType::Kinematic : physics::BodyType::Dynamic;
  d.mass = rb.mass;
  d.useGravity = rb.useGravity;
  d.linearDamping = rb.drag;
  d.angularDamping = rb.angularDrag;
  // A factor of 0 locks an axis: freezing only Y gives {1, 0, 1}.
  d.angularFactor = {rb.freezeRotationX ? 0.0f : 1.0f, rb.freezeRotationY ? 0.0f : 1.0f,
                     rb.freezeRotationZ ? 0.0f : 1.0f};
  return d;
}

physics::ForceMode backendMode(ForceMode mode) {
  switch (mode) {
    case ForceMode::Impulse: return physics::ForceMode::Impulse;
    case ForceMode::VelocityChange: return physics::ForceMode::VelocityChange;
    case ForceMode::Acceleration: return physics::ForceMode::Acceleration;
    case ForceMode::Force: break;
  }
  return physics::ForceMode::Force;
}

}  // namespace ovr
