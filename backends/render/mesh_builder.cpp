/*
 * Generates the built-in shapes as indexed triangle lists. A generator appends vertices to a
 * Builder, joins them by the returned numbers and hands the result over with take(). Builder
 * settles the winding from the vertex normals, so the normals must be right while corners may be
 * listed either way round. Hard edges and texture seams carry duplicate vertices, because a vertex
 * has just one normal and one uv.
 */
#include "backends/render/mesh_builder.h"

#include <cmath>

namespace ovr::render {
namespace {

constexpr int kSegments = 24;
// Must stay even, so that ring kRings / 2 falls on the equator, where the capsule is split.
constexpr int kRings = 16;

class Builder {
 public:
  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    data_.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(data_.vertices.size() - 1);
  }
  // Orders the corners so the triangle faces where its normals point; the generators
  // then need not keep track of the winding by hand.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = data_.vertices;
    // On the box's -z face the edges (1, 0, 0) and (1, 1, 0) cross to (0, 0, 1); against the
    // summed normal (0, 0, -3) that gives -3, so the order is kept.
    Vec3 n = v[a].normal + v[b].normal + v[c].normal;
    Vec3 face = cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Counter-clockwise on a left-handed screen means the cross product points away from the viewer.
    if (dot(face, n) > 0) std::swap(b, c);
    data_.indices.insert(data_.indices.end(), {a, b, c});
  }
  // The corners must run round the outline, since a to c is taken as the diagonal.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  MeshData take() { return std::move(data_); }

 private:
  MeshData data_;
};

// `u` points right and `v` up for someone looking at the face from outside. The texture's v counts
// down from the top edge, so uv (0, 0) is the upper left corner.
void addFace(Builder& b, Vec3 normal, Vec3 u, Vec3 v) {
  Vec3 c = normal * 0.5f;
  std::uint32_t i0 = b.vertex(c - u * 0.5f - v * 0.5f, normal, {0, 1});
  std::uint32_t i1 = b.vertex(c + u * 0.5f - v * 0.5f, normal, {1, 1});
  std::uint32_t i2 = b.vertex(c + u * 0.5f + v * 0.5f, normal, {1, 0});
  std::uint32_t i3 = b.vertex(c - u * 0.5f + v * 0.5f, normal, {0, 0});
  b.quad(i0, i1, i2, i3);
}

MeshData box() {
  Builder b;
  addFace(b, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
  addFace(b, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
  addFace(b, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  addFace(b, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
  addFace(b, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  addFace(b, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
  return b.take();
}

// Rings of a sphere of radius 0.5 from the top pole down; `stretch` pushes the upper
// half up and the lower half down by that much, which turns the sphere into a capsule.
MeshData roundBody(float stretch) {
  Builder b;
  std::vector<float> ringAngles;
  for (int r = 0; r <= kRings; ++r) {
    float theta = kPi * static_cast<float>(r) / kRings;
    ringAngles.push_back(theta);
    // A capsule repeats the equator so the straight middle gets its own ring.
    if (stretch > 0 && r == kRings / 2) ringAngles.push_back(theta);
  }
  int ringCount = static_cast<int>(ringAngles.size());
  std::uint32_t first = 0;
  for (int r = 0; r < ringCount; ++r) {
    float theta = ringAngles[static_cast<std::size_t>(r)];
    // A capsule has 18 rings: 0 to 8 move up, 9 to 17 down. A stretch of 0.5 puts the two equator
    // rings at y = 0.5 and -0.5 and the poles at 1 and -1.
    bool upper = r < ringCount / 2;
    float lift = stretch > 0 ? (upper ? stretch : -stretch) : 0.0f;
    // The last column repeats the first position with u = 1 instead of 0, so the texture does not
    // run backwards across the closing strip.
    for (int s = 0; s <= kSegments; ++s) {
      float phi = 2 * kPi * static_cast<float>(s) / kSegments;
      Vec3 n{std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
      std::uint32_t i = b.vertex(n * 0.5f + Vec3{0, lift, 0}, n,
                                 {static_cast<float>(s) / kSegments, static_cast<float>(r) / (ringCount - 1)});
      if (r == 0 && s == 0) first = i;
    }
  }
  auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * (kSegments + 1) + s); };
  for (int r = 0; r + 1 < ringCount; ++r)
    for (int s = 0; s < kSegments; ++s) {
      // Skip the degenerate triangles at the poles.
      if (r == 0) b.triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1));
      else if (r + 2 == ringCount) b.triangle(at(r, s), at(r + 1, s), at(r, s + 1));
      else b.quad(at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    }
  return b.take();
}

MeshData cylinder() {
  Builder b;
  std::uint32_t side = 0;
  for (int s = 0; s <= kSegments; ++s) {
    float phi = 2 * kPi * static_cast<float>(s) / kSegments;
    Vec3 n{std::sin(phi), 0, std::cos(phi)};
    float u = static_cast<float>(s) / kSegments;
    std::uint32_t top = b.vertex(n * 0.5f + Vec3{0, 1, 0}, n, {u, 0});
    b.vertex(n * 0.5f - Vec3{0, 1, 0}, n, {u, 1});
    if (s == 0) side = top;
  }
  for (int s = 0; s < kSegments; ++s) {
    // Side vertices alternate top and bottom, so column s starts at 2 * s, and i + 3 and i + 2 are
    // the next column's bottom and top.
    std::uint32_t i = side + static_cast<std::uint32_t>(2 * s);
    b.quad(i, i + 1, i + 3, i + 2);
  }
  // The caps need their own rim vertices because their normals point along y, not outwards.
  for (float y : {1.0f, -1.0f}) {
    Vec3 n{0, y, 0};
    std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
      float phi = 2 * kPi * static_cast<float>(s) / kSegments;
      b.vertex({std::sin(phi) * 0.5f, y, std::cos(phi) * 0.5f}, n,
               {0.5f + std::sin(phi) * 0.5f, 0.5f + std::cos(phi) * 0.5f});
    }
    for (int s = 0; s < kSegments; ++s)
      b.triangle(centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s));
  }
  return b.take();
}

MeshData flat(Vec3 normal, Vec3 u, Vec3 v, float size) {
  Builder b;
  Vec3 hu = u * (size * 0.5f), hv = v * (size * 0.5f);
  std::uint32_t i0 = b.vertex(-hu - hv, normal, {0, 1});
  std::uint32_t i1 = b.vertex(hu - hv, normal, {1, 1});
  std::uint32_t i2 = b.vertex(hu + hv, normal, {1, 0});
  std::uint32_t i3 = b.vertex(-hu + hv, normal, {0, 0});
  b.quad(i0, i1, i2, i3);
  return b.take();
}

}  // namespace

MeshData buildMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return box();
    case MeshKind::Sphere: return roundBody(0);
    case MeshKind::Capsule: return roundBody(0.5f);
    case MeshKind::Cylinder: return cylinder();
    case MeshKind::Plane: return flat({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 10);
    case MeshKind::Quad: return flat({0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 1);
  }
  // Reached only by a value outside the enumerators, such as the number of an added model.
  return box();
}

}  // namespace ovr::render
