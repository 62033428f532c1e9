// Small levels the navigation tests bake.
#pragma once

#include <gtest/gtest.h>

#include "backends/navigation/nav_mesh_builder.h"

namespace ovr::nav::test {

// A 20 x 20 m floor centred on the origin with a 6 m wide, 1 m deep, 2 m
// tall wall across the middle (x in [-3, 3], z in [-0.5, 0.5]).
inline constexpr Vec3 kWallMin{-3, 0, -0.5f};
inline constexpr Vec3 kWallMax{3, 2, 0.5f};

inline WalkableGeometry wallLevel() {
  WalkableGeometry g;
  appendGround(g, {0, 0, 0}, 20, 20);
  appendBox(g, kWallMin, kWallMax);
  return g;
}

inline bool insideWallFootprint(Vec3 p) {
  return p.x > kWallMin.x && p.x < kWallMax.x && p.z > kWallMin.z && p.z < kWallMax.z;
}

inline std::unique_ptr<NavMesh> bake(const WalkableGeometry& g, const BuildSettings& s = {}) {
  NavMeshResult r = buildNavMesh(g, s);
  EXPECT_TRUE(r.ok()) << r.error;
  return std::move(r.mesh);
}

}  // namespace ovr::nav::test
