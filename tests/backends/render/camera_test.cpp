/*
 * Checks the camera's mapping between world, screen and depth on a 320 by 200 viewport. Most tests
 * build a point from the camera's own axes, project it and compare it with pixel positions worked
 * out by hand. The round trip then feeds the screen result, depth included, back into the world.
 * The last test looks at the projection matrix alone, for the depth range.
 */
#include <gtest/gtest.h>

#include "backends/render/frame_camera.h"

namespace ovr::render {
namespace {

// The viewport centre is therefore (160, 100). The near and far planes keep their defaults unless
// a test sets them.
FrameCamera camera(Vec3 position, Quat rotation) {
  FrameCamera c;
  c.position = position;
  c.rotation = rotation;
  c.verticalFovDegrees = 50;
  c.viewportWidth = 320;
  c.viewportHeight = 200;
  return c;
}

TEST(FrameCamera, PointAheadProjectsToTheCentreAtItsDistance) {
  FrameCamera c = camera({3, 2, -5}, Quat::euler(20, 135, 10));
  // The offset is turned by the camera's rotation, so the point lies on the view axis whatever the
  // angles are.
  Vec3 ahead = c.position + c.rotation * Vec3{0, 0, 7.5f};
  Vec3 s = worldToScreen(c, ahead);
  EXPECT_NEAR(s.x, 160, 1e-3);
  EXPECT_NEAR(s.y, 100, 1e-3);
  EXPECT_NEAR(s.z, 7.5f, 1e-4);
}

TEST(FrameCamera, ScreenAxesFollowTheLeftHandedWorld) {
  FrameCamera c = camera({}, {});
  Vec3 right = worldToScreen(c, {1, 0, 5});
  Vec3 up = worldToScreen(c, {0, 1, 5});
  Vec3 behind = worldToScreen(c, {0, 0, -5});
  EXPECT_GT(right.x, 160);
  EXPECT_NEAR(right.y, 100, 1e-3);
  // The origin is top-left, so up on screen is a smaller y.
  EXPECT_LT(up.y, 100);
  EXPECT_NEAR(up.x, 160, 1e-3);
  // A point behind the camera is told apart by its negative z, so z must be read before x and y
  // are trusted.
  EXPECT_LT(behind.z, 0);
}

TEST(FrameCamera, EdgeOfTheFieldOfViewLandsOnTheViewportEdge) {
  FrameCamera c = camera({}, {});
  // Half the field of view is 25 degrees, so at depth 10 the top edge is about 4.66 up. The side
  // edge is 1.6 times that, about 7.46, because the angle is vertical and the width follows from
  // the aspect ratio.
  float half = c.verticalFovDegrees * 0.5f * kDegToRad;
  Vec3 top = worldToScreen(c, {0, std::tan(half) * 10, 10});
  EXPECT_NEAR(top.y, 0, 1e-3);
  float widthOverHeight = 320.0f / 200.0f;
  Vec3 rightEdge = worldToScreen(c, {std::tan(half) * widthOverHeight * 10, 0, 10});
  EXPECT_NEAR(rightEdge.x, 320, 1e-2);
}

TEST(FrameCamera, ScreenToWorldUndoesWorldToScreen) {
  const FrameCamera cameras[] = {camera({}, {}), camera({3, 2, -5}, Quat::euler(20, 135, 10)),
                                 camera({-40, 12, 9}, Quat::euler(-60, 290, 0))};
  // These are in camera space and each has a positive z, so all the points lie in front of the
  // camera.
  const Vec3 offsets[] = {{0, 0, 4}, {1.5f, -2, 9}, {-3, 3, 30}, {0.2f, 0.1f, 0.5f}};
  for (const FrameCamera& c : cameras)
    for (Vec3 offset : offsets) {
      Vec3 world = c.position + c.rotation * offset;
      Vec3 back = screenToWorld(c, worldToScreen(c, world));
      EXPECT_NEAR(distance(back, world), 0, 1e-3) << "offset " << offset.x << "," << offset.y << "," << offset.z;
    }
}

TEST(FrameCamera, ProjectionMapsNearAndFarToTheDepthRange) {
  FrameCamera c = camera({}, {});
  c.nearPlane = 0.5f;
  c.farPlane = 200;
  Mat4 p = projectionMatrix(c);
  // The expected -1 and 1 are depths after the perspective divide. No view transform is involved,
  // so the points are already in camera space.
  EXPECT_NEAR(p.transformPoint({0, 0, 0.5f}).z, -1, 1e-4);
  EXPECT_NEAR(p.transformPoint({0, 0, 200}).z, 1, 1e-4);
}

}  // namespace
}  // namespace ovr::render
