// Triangle soup in world space that a navigation mesh is baked from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace ovr::nav {

// Ground is walkable where its slope allows; an obstacle is never walked on
// (the top of a crate stays off the mesh) but still blocks whatever it covers.
enum class SurfaceKind : std::uint8_t { Ground, Obstacle };

// Triangles are wound clockwise when seen from their walkable side (the
// front face in our left-handed world), so a floor is clockwise seen from above.
struct WalkableGeometry {
  std::vector<Vec3> vertices;
  // Three vertex indices per triangle.
  std::vector<std::uint32_t> indices;
  // One entry per triangle; empty means every triangle is Ground.
  std::vector<SurfaceKind> kinds;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Empties the lists, keeping their room.
  void clear() {
    vertices.clear();
    indices.clear();
    kinds.clear();
  }
};

// Room for `boxes` boxes (or six times as many rectangles of ground), so
// lists refilled with a level's geometry grow no further.
void reserveBoxes(WalkableGeometry& geometry, std::size_t boxes);

// A flat rectangle of ground at `center`, `sizeX` by `sizeZ` metres.
void appendGround(WalkableGeometry& geometry, Vec3 center, float sizeX, float sizeZ);

// An axis-aligned box from `min` to `max` (all six faces, outward facing).
void appendBox(WalkableGeometry& geometry, Vec3 min, Vec3 max,
               SurfaceKind kind = SurfaceKind::Obstacle);

}  // namespace ovr::nav
