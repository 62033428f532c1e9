// Moves between our Vec3 and Detour's float triples; both are x, y, z with +y up.
#pragma once

#include <cmath>

#include "platform/math.h"

namespace ovr::nav {

struct DetourVec {
  float v[3];
  explicit DetourVec(Vec3 p) : v{p.x, p.y, p.z} {}
};

inline Vec3 fromDetour(const float* v) { return {v[0], v[1], v[2]}; }

// Every polygon the builder bakes carries this flag, so a default filter walks them all.
inline constexpr unsigned short kWalkablePolyFlag = 1;

}  // namespace ovr::nav

namespace ovr::nav {

// Detour clamps a search box to the tile before searching, so a box wholly
// above or below the mesh still finds polygons; this rejects such finds.
inline bool withinExtents(Vec3 center, Vec3 found, Vec3 extents) {
  constexpr float kSlack = 1e-3f;
  float across = std::hypot(found.x - center.x, found.z - center.z);
  return std::fabs(found.y - center.y) <= extents.y + kSlack &&
         across <= std::hypot(extents.x, extents.z) + kSlack;
}

}  // namespace ovr::nav
