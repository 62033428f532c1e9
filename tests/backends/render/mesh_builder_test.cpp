/*
 * Builds each kind of mesh and checks its data without drawing anything. One table supplies the
 * kinds and sizes to both tests. The first measures the bounds and checks the normals and indices,
 * and the second compares each triangle's winding with its vertex normals. A new kind is covered
 * only once it has a row in the table.
 */
#include <gtest/gtest.h>

#include "backends/render/mesh_builder.h"

namespace ovr::render {
namespace {

struct MeshCase {
  MeshKind kind;
  const char* name;
  Vec3 extent;  // full size along each axis
};

// The capsule's height of 2 includes its round ends. The plane and the quad are flat, so one of
// their extents is 0.
constexpr MeshCase kMeshes[] = {
    {MeshKind::Box, "box", {1, 1, 1}},           {MeshKind::Sphere, "sphere", {1, 1, 1}},
    {MeshKind::Capsule, "capsule", {1, 2, 1}},   {MeshKind::Cylinder, "cylinder", {1, 2, 1}},
    {MeshKind::Plane, "plane", {10, 0, 10}},     {MeshKind::Quad, "quad", {1, 1, 0}},
};

TEST(MeshBuilder, EveryMeshHasItsDocumentedSizeAndValidIndices) {
  for (const MeshCase& c : kMeshes) {
    MeshData m = buildMesh(c.kind);
    ASSERT_FALSE(m.indices.empty()) << c.name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
    // The bounds start inside out, so the first vertex replaces both.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : m.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
      EXPECT_NEAR(v.normal.length(), 1, 1e-4) << c.name;
    }
    // Each index must be below the vertex count, or a lookup through it would read past the array.
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.name;
    Vec3 size = hi - lo, centre = (hi + lo) * 0.5f;
    EXPECT_NEAR(size.x, c.extent.x, 1e-4) << c.name;
    EXPECT_NEAR(size.y, c.extent.y, 1e-4) << c.name;
    EXPECT_NEAR(size.z, c.extent.z, 1e-4) << c.name;
    // A zero centre means the mesh is built around its own origin, so an object's position is also
    // the middle of its shape.
    EXPECT_NEAR(centre.length(), 0, 1e-4) << c.name;
  }
}

// Back-face culling relies on this: seen from where its normal points, every triangle runs
// counter-clockwise on screen, which in the left-handed world means cross(b-a, c-a)
// points away from the viewer.
TEST(MeshBuilder, TrianglesFaceWhereTheirNormalsPoint) {
  for (const MeshCase& c : kMeshes) {
    MeshData m = buildMesh(c.kind);
    // Counting first gives one message per mesh instead of one per bad triangle.
    int wrong = 0, degenerate = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &d = m.vertices[m.indices[t + 2]];
      Vec3 face = cross(b.position - a.position, d.position - a.position);
      // The length of the cross product is twice the triangle's area. Near zero it has no usable
      // direction, so such triangles are counted apart before the sign is tested. For the rest,
      // the summed vertex normals stand for the facing side, and the product must be negative.
      if (face.length() < 1e-7f) ++degenerate;
      else if (dot(face, a.normal + b.normal + d.normal) >= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << c.name;
    EXPECT_EQ(degenerate, 0) << c.name;
  }
}

}  // namespace
}  // namespace ovr::render
