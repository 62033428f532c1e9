#include "backends/navigation/walkable_geometry.h"

namespace ovr::nav {
namespace {

// Adds the quad a-b-c-d, which must be clockwise seen from its front.
void appendQuad(WalkableGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, SurfaceKind kind) {
  // Keep `kinds` empty while everything is ground, so plain floors stay cheap.
  if (kind != SurfaceKind::Ground && g.kinds.size() < g.triangleCount())
    g.kinds.resize(g.triangleCount(), SurfaceKind::Ground);
  auto base = static_cast<std::uint32_t>(g.vertices.size());
  g.vertices.insert(g.vertices.end(), {a, b, c, d});
  g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  if (!g.kinds.empty() || kind != SurfaceKind::Ground) g.kinds.insert(g.kinds.end(), 2, kind);
}

}  // namespace

void reserveBoxes(WalkableGeometry& geometry, std::size_t boxes) {
  // A box is six quads: 24 vertices, 36 indices, 12 triangles.
  geometry.vertices.reserve(boxes * 24);
  geometry.indices.reserve(boxes * 36);
  geometry.kinds.reserve(boxes * 12);
}

void appendGround(WalkableGeometry& geometry, Vec3 center, float sizeX, float sizeZ) {
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  Vec3 c = center;
  appendQuad(geometry, c + Vec3{-hx, 0, -hz}, c + Vec3{-hx, 0, hz}, c + Vec3{hx, 0, hz},
             c + Vec3{hx, 0, -hz}, SurfaceKind::Ground);
}

void appendBox(WalkableGeometry& geometry, Vec3 min, Vec3 max, SurfaceKind kind) {
  Vec3 p000{min.x, min.y, min.z}, p100{max.x, min.y, min.z}, p010{min.x, max.y, min.z},
      p110{max.x, max.y, min.z}, p001{min.x, min.y, max.z}, p101{max.x, min.y, max.z},
      p011{min.x, max.y, max.z}, p111{max.x, max.y, max.z};
  appendQuad(geometry, p010, p011, p111, p110, kind);  // top
  appendQuad(geometry, p000, p100, p101, p001, kind);  // bottom
  appendQuad(geometry, p000, p010, p110, p100, kind);  // -z
  appendQuad(geometry, p101, p111, p011, p001, kind);  // +z
  appendQuad(geometry, p001, p011, p010, p000, kind);  // -x
  appendQuad(geometry, p100, p110, p111, p101, kind);  // +x
}

}  // namespace ovr::nav
