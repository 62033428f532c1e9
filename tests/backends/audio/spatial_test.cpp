#include <gtest/gtest.h>

#include "backends/audio/spatial.h"

namespace ovr::audio {
namespace {

TEST(AudioSpatial, DistanceGainIsInverseAndClamped) {
  struct Case {
    float distance, minD, maxD, gain;
  } table[] = {
      {0.0f, 1, 100, 1.0f},    // inside min distance: full
      {1.0f, 1, 100, 1.0f},    {2.0f, 1, 100, 0.5f},   {10.0f, 2, 100, 0.2f},
      {500.0f, 1, 100, 0.01f},  // beyond max: no quieter than at max
      {4.0f, 0, 100, 0.0025f},  // min 0 is lifted to 0.01 rather than dividing by zero
      {4.0f, 2, 1, 1.0f},       // max below min: clamps to min
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(distanceGain(c.distance, c.minD, c.maxD), c.gain, 1e-5f);
  }
}

TEST(AudioSpatial, PanFollowsListenerRightAxis) {
  Placement p;
  p.position = {5, 0, 0};
  Listener facingForward{{}, Quat::identity()};
  StereoGain g = placementGain(p, facingForward);
  EXPECT_GT(g.right, g.left);

  // Yawed +90 degrees, the listener faces +x, and its right is -z.
  Listener facingRight{{}, Quat::euler(0, 90, 0)};
  g = placementGain(p, facingRight);
  EXPECT_NEAR(g.left, g.right, 1e-4f);
  p.position = {0, 0, -5};
  g = placementGain(p, facingRight);
  EXPECT_GT(g.right, g.left);

  // Straight ahead and at the listener's own position: centred.
  p.position = {0, 0, 3};
  g = placementGain(p, facingForward);
  EXPECT_NEAR(g.left, g.right, 1e-6f);
  p.position = {};
  g = placementGain(p, facingForward);
  EXPECT_FLOAT_EQ(g.left, 1.0f);
  EXPECT_FLOAT_EQ(g.right, 1.0f);
}

TEST(AudioSpatial, TwoDIgnoresPositionAndListener) {
  Placement p;
  p.is2D = true;
  p.position = {1000, 0, 0};
  StereoGain g = placementGain(p, Listener{{0, 0, -50}, Quat::euler(0, 45, 0)});
  EXPECT_FLOAT_EQ(g.left, 1.0f);
  EXPECT_FLOAT_EQ(g.right, 1.0f);
}

}  // namespace
}  // namespace ovr::audio
