/*
 * Bakes small levels and checks the resulting meshes: paths keep clear of a wall, the walkable
 * area stops short of it, and a box top can be walked on only if the box was added as ground. The
 * first two tests query a finished mesh with findPath and nearestPoint. The last one runs a table
 * of unusable geometry and settings through buildNavMesh and matches the reason in each error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "backends/navigation/nav_mesh_builder.h"
#include "test_level.h"

namespace ovr::nav {
namespace {

using test::bake;
using test::insideWallFootprint;
using test::wallLevel;

TEST(NavMeshBuild, WallLevelPathGoesAroundTheWall) {
  auto mesh = bake(wallLevel());
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->polygonCount(), 0);

  NavPath path = mesh->findPath({0, 0, -6}, {0, 0, 6});
  ASSERT_TRUE(path.complete);
  // Start and end make two points, so a third means at least one corner.
  ASSERT_GE(path.points.size(), 3u) << "a straight line would cross the wall";
  // Every segment, sampled finely, stays out of the wall's footprint.
  for (std::size_t i = 1; i < path.points.size(); ++i)
    for (float t = 0; t <= 1.0f; t += 0.01f)
      EXPECT_FALSE(insideWallFootprint(lerp(path.points[i - 1], path.points[i], t)));
  // Round the 3 m half width at 0.4 m clearance: well over the 12 m straight line.
  EXPECT_GT(path.length, 2 * std::sqrt(3.4f * 3.4f + 6 * 6.0f) - 0.5f);
}

TEST(NavMeshBuild, MeshKeepsAgentRadiusFromWallsAndObstacleTopsOff) {
  auto mesh = bake(wallLevel());
  ASSERT_TRUE(mesh);
  // The query lies 0.1 m in front of the wall's face at z = -0.5, inside the strip the mesh leaves
  // free, so the answer has to move away to z = -0.8 or further.
  std::optional<Vec3> nearWall = mesh->nearestPoint({0, 0, -0.6f});
  ASSERT_TRUE(nearWall);
  EXPECT_LE(nearWall->z, -0.5f - 0.3f) << "the mesh keeps about the agent radius off the wall";
  // Obstacle geometry is never walked on, so nothing is found on the wall top.
  EXPECT_FALSE(mesh->nearestPoint({0, 2, 0}, {0.4f, 0.3f, 0.4f}));
  // A search box wholly below the floor finds nothing either.
  EXPECT_FALSE(mesh->nearestPoint({5, -10, 5}));

  // The same box as ground: its top is wide enough to become walkable.
  WalkableGeometry g;
  appendGround(g, {0, 0, 0}, 20, 20);
  // Six metres square, so plenty is left after the agent radius is taken off each edge.
  appendBox(g, {-3, 0, -3}, {3, 1.0f, 3}, SurfaceKind::Ground);
  auto withTop = bake(g);
  ASSERT_TRUE(withTop);
  // The search reaches at most 0.3 m up or down from y = 1, so it can't find the floor at y = 0 by
  // mistake.
  std::optional<Vec3> onTop = withTop->nearestPoint({0, 1, 0}, {0.4f, 0.3f, 0.4f});
  ASSERT_TRUE(onTop);
  EXPECT_NEAR(onTop->y, 1.0f, 0.15f);
}

TEST(NavMeshBuild, BadInputIsReportedNotBuilt) {
  // A 2 m square standing upright in the plane z = 0: valid triangles, but none that can be stood
  // on.
  auto wallOnly = [] {
    WalkableGeometry g;
    g.vertices = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    g.indices = {0, 1, 2, 0, 2, 3};
    return g;
  };
  auto groundWoundBackwards = [] {
    WalkableGeometry g;
    appendGround(g, {0, 0, 0}, 10, 10);
    // Swapping two corners of a triangle reverses its winding, which turns its face downwards.
    // Both triangles of the ground are flipped.
    std::swap(g.indices[1], g.indices[2]);
    std::swap(g.indices[4], g.indices[5]);
    return g;
  };
  // Starts from a valid 10 x 10 m ground and applies one edit, so a case fails for that edit
  // alone.
  auto withGround = [](auto edit) {
    WalkableGeometry g;
    appendGround(g, {0, 0, 0}, 10, 10);
    edit(g);
    return g;
  };
  struct Case {
    const char* name;
    WalkableGeometry geometry;
    BuildSettings settings;
    const char* inMessage;
  };
  BuildSettings tinyCells;
  // At this size the 10 m ground needs 10,000 cells along each side, 100 million in all.
  tinyCells.cellSize = 0.001f;
  BuildSettings noRadius;
  noRadius.agentRadius = 0;
  BuildSettings steep;
  steep.maxSlopeDegrees = 90;
  const Case cases[] = {
      {"empty", WalkableGeometry{}, {}, "empty"},
      {"vertices without triangles", withGround([](auto& g) { g.indices.clear(); }), {}, "empty"},
      {"index past the vertices", withGround([](auto& g) { g.indices[4] = 99; }), {}, "99"},
      {"ragged indices", withGround([](auto& g) { g.indices.pop_back(); }), {}, "multiple of 3"},
      {"kinds do not match triangles", withGround([](auto& g) { g.kinds = {SurfaceKind::Ground}; }), {}, "kinds"},
      {"vertex not finite",
       withGround([](auto& g) { g.vertices[0].y = std::numeric_limits<float>::quiet_NaN(); }), {}, "finite"},
      {"only a vertical wall", wallOnly(), {}, "no walkable"},
      {"ground wound backwards", groundWoundBackwards(), {}, "wound"},
      {"everything an obstacle", withGround([](auto& g) { g.kinds.assign(2, SurfaceKind::Obstacle); }), {}, "no walkable"},
      {"level too big for its cells", withGround([](auto&) {}), tinyCells, "cells"},
      {"zero agent radius", withGround([](auto&) {}), noRadius, "radius"},
      {"vertical max slope", withGround([](auto&) {}), steep, "slope"},
      {"floor narrower than the agent", [] {
         // Keeping about 0.4 m off each edge uses up 0.8 m, more than the 0.5 m there is.
         WalkableGeometry g;
         appendGround(g, {0, 0, 0}, 0.5f, 0.5f);
         return g;
       }(), {}, "walkable area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshResult r = buildNavMesh(c.geometry, c.settings);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error.rfind("NAV: ", 0), 0u) << r.error;
    // Matching the reason as well as the failure shows that the intended check refused the input
    // and not an earlier one.
    EXPECT_NE(r.error.find(c.inMessage), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace ovr::nav
