/*
 * Turns a shape description into a Bullet collision shape placed relative to the body origin.
 * buildShape checks the placement, then either hands a triangle mesh to buildMesh, which bakes
 * scale and offset into the vertices, or sizes a box, sphere or capsule and wraps it in a compound
 * when it sits off the origin. The result owns every piece Bullet points to, so it must outlive
 * any body that uses its root. Failures return false with a reason in the error string.
 */
#include "backends/physics/shape_builder.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "backends/physics/bt_convert.h"

namespace ovr::physics {

// Defined here, where the Bullet types are complete, as the owning pointers need that to delete
// what they hold.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

// The compound, when there is one, holds the offset, so handing out the inner shape instead would
// lose it. An empty BuiltShape gives null.
btCollisionShape* BuiltShape::root() const {
  return compound ? static_cast<btCollisionShape*>(compound.get()) : inner.get();
}

namespace {

constexpr float kMinSize = 1e-4f;

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The cylinder length leaves out the two round caps. Bullet's plain capsule stands along y, so
// that axis falls through to the last line.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, float cylinder, Axis axis) {
  switch (axis) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y: break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// Scale and offset are baked into the vertices, so a mesh never needs a compound.
bool buildMesh(const ShapeDesc& desc, const ShapePlacement& p, Vec3 offset, BuiltShape& out, std::string& error) {
  const size_t vertexCount = desc.vertices.size();
  if (desc.indices.empty() || desc.indices.size() % 3 != 0) {
    error = "triangle mesh needs three indices per triangle and at least one triangle (has " +
            std::to_string(desc.indices.size()) + " indices)";
    return false;
  }
  // Bullet reads the vertex array by these indices without checking them, so a bad one has to be
  // caught here.
  for (uint32_t i : desc.indices) {
    if (i >= vertexCount) {
      error = "triangle mesh index " + std::to_string(i) + " is past its " + std::to_string(vertexCount) +
              " vertices";
      return false;
    }
  }
  out.meshVertices.reserve(vertexCount * 3);
  for (Vec3 v : desc.vertices) {
    // The signed scale is used, so a negative axis mirrors the mesh; the other kinds are sized by
    // its absolute value.
    Vec3 w = scale(v, p.scale) + offset;
    out.meshVertices.insert(out.meshVertices.end(), {w.x, w.y, w.z});
  }
  // Bullet's triangle mesh shape is meant for things that do not move, so a dynamic body gets the
  // convex hull of the vertices instead, which fills in hollows.
  if (p.convexMesh) {
    auto hull = std::make_unique<btConvexHullShape>(out.meshVertices.data(), int(vertexCount), int(3 * sizeof(float)));
    hull->optimizeConvexHull();
    out.inner = std::move(hull);
    // The hull has its own copy of the points.
    out.meshVertices.clear();
    return true;
  }
  out.meshIndices.assign(desc.indices.begin(), desc.indices.end());
  // This keeps pointers into the two arrays instead of copying them. They must stay unchanged for
  // as long as the shape lives, which is why they are stored beside it.
  out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
      int(out.meshIndices.size() / 3), out.meshIndices.data(), int(3 * sizeof(int)), int(vertexCount),
      out.meshVertices.data(), int(3 * sizeof(float)));
  out.inner = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
  return true;
}

}  // namespace

bool buildShape(const ShapeDesc& desc, const ShapePlacement& p, BuiltShape& out, std::string& error) {
  out = BuiltShape{};
  if (!finite(p.scale) || !finite(p.centre) || !finite(p.bodyOrigin)) {
    error = "shape centre, scale or centre of mass is not finite";
    return false;
  }
  const Vec3 s = absolute(p.scale);
  // By default callers use this same scaled centre as the body origin; the offset is then zero and
  // no compound is needed.
  const Vec3 offset = scaledCentre(p.centre, p.scale) - p.bodyOrigin;
  if (desc.kind == ShapeKind::TriangleMesh) return buildMesh(desc, p, offset, out, error);

  switch (desc.kind) {
    case ShapeKind::Box: {
      Vec3 h = scale(absolute(desc.halfExtents), s);
      if (h.x < kMinSize || h.y < kMinSize || h.z < kMinSize) {
        error = "box half extents must be positive";
        return false;
      }
      out.inner = std::make_unique<btBoxShape>(toBt(h));
      break;
    }
    case ShapeKind::Sphere: {
      // A sphere stays round: the largest scale axis sizes it.
      float r = std::fabs(desc.radius) * std::max({s.x, s.y, s.z});
      if (r < kMinSize) {
        error = "sphere radius must be positive";
        return false;
      }
      out.inner = std::make_unique<btSphereShape>(r);
      break;
    }
    case ShapeKind::Capsule: {
      const int a = int(desc.axis);
      const float along[3] = {s.x, s.y, s.z};
      // The wider of the two cross axes sizes the radius. Along y with scale (1, 2, 3), a radius
      // of 0.5 becomes 1.5 and a height of 2 becomes 4.
      float across = std::max(along[(a + 1) % 3], along[(a + 2) % 3]);
      float r = std::fabs(desc.radius) * across;
      float h = std::fabs(desc.height) * along[a];
      if (r < kMinSize) {
        error = "capsule radius must be positive";
        return false;
      }
      // The height includes both caps: 4 less 2 * 1.5 leaves a cylinder of 1. A height below the
      // diameter gives 0, which is a sphere.
      out.inner = makeCapsule(r, std::max(0.0f, h - 2 * r), desc.axis);
      break;
    }
    case ShapeKind::TriangleMesh: break;
  }
  if (offset.sqrLength() > kMinSize * kMinSize) {
    out.compound = std::make_unique<btCompoundShape>(false, 1);
    btTransform child;
    child.setIdentity();
    child.setOrigin(toBt(offset));
    // A compound does not own its children, so inner stays in the BuiltShape and must live as long
    // as the compound.
    out.compound->addChildShape(child, out.inner.get());
  }
  return true;
}

}  // namespace ovr::physics
