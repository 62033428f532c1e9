/*
 * Pins down the conventions that the rest of the engine relies on in its basic numeric types:
 * rotations, curves, number text and random ranges. The tests are independent, share no state and
 * need no world. Values that go through trigonometry are compared within a tolerance, while
 * results that must be exact are compared for equality.
 */
#include <gtest/gtest.h>

#include "platform/curve.h"
#include "platform/math.h"
#include "platform/number_format.h"
#include "platform/random.h"

namespace ovr {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Rotation, EulerConventionsAreLeftHandedYUpZForward) {
  // A positive yaw turns forward to the right; a positive pitch tips forward down.
  expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
  expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), -Vec3::up());
  expectNear(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());
  expectNear(cross(Vec3::right(), Vec3::up()), Vec3::forward());
  // Roll applies first, then pitch, then yaw.
  Quat q = Quat::euler(30, 45, 60);
  Quat composed = Quat::euler(0, 45, 0) * Quat::euler(30, 0, 0) * Quat::euler(0, 0, 60);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::fabs(dot(q, composed)), 1, 1e-5);
}

TEST(Rotation, EulerAnglesReadBackWhatWasSet) {
  // Comparing rotations instead of angles allows for different angles that describe the same turn,
  // as can happen near a pitch of 90.
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{-45, 300, 5}, Vec3{0, 180, 0}, Vec3{89, 0, 0}, Vec3{0, 0, 270}}) {
    Quat q = Quat::euler(e);
    Quat back = Quat::euler(q.eulerAngles());
    EXPECT_NEAR(std::fabs(dot(q, back)), 1, 1e-4) << e.x << " " << e.y << " " << e.z;
  }
  // Pitch comes back signed as -45, and yaw comes back as 300, not -60.
  expectNear(Quat::euler(-45, 300, 5).eulerAngles(), {-45, 300, 5}, 1e-3f);
}

TEST(Rotation, LookRotationAndRotateTowards) {
  expectNear(Quat::lookRotation({1, 0, 1}) * Vec3::forward(), Vec3{1, 0, 1}.normalized());
  // Looking straight up is the awkward case: the direction is parallel to the usual up axis, so
  // their cross product is zero and gives no sideways direction.
  expectNear(Quat::lookRotation({0, 1, 0}) * Vec3::forward(), Vec3::up());
  Quat from = Quat::identity(), to = Quat::euler(0, 90, 0);
  EXPECT_NEAR(angleBetween(rotateTowards(from, to, 30), from), 30, 1e-3);
  // The step of 120 degrees exceeds the 90 that remain, so the result is exactly the target,
  // without overshoot or rounding.
  EXPECT_EQ(rotateTowards(from, to, 120), to);
}

TEST(Curve, HermiteBetweenKeysAndHeldOutside) {
  // The line runs from value 0 at time 0 to value 4 at time 2. Outside those times the end values
  // are held, not extended.
  Curve line = Curve::linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(line.evaluate(1), 2);
  EXPECT_FLOAT_EQ(line.evaluate(-5), 0);
  EXPECT_FLOAT_EQ(line.evaluate(9), 4);
  // Flat tangents ease in and out: a smooth step.
  Curve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
  // With flat tangents the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(ease.evaluate(0.25f), 0.15625f, 1e-6);
  EXPECT_FLOAT_EQ(Curve().evaluate(3), 0);
}

// Negative zero loses its sign, and 1e7 is written out in full.
TEST(NumberFormat, ShortestTextWithoutExponent) {
  const std::pair<float, const char*> cases[] = {
      {500, "500"}, {0.2f, "0.2"}, {1.5f, "1.5"}, {-0.0f, "0"}, {100000, "100000"}, {10600, "10600"},
      {1.2f, "1.2"}, {0.05f, "0.05"}, {1e7f, "10000000"}, {-3.25f, "-3.25"}};
  for (auto [v, text] : cases) EXPECT_EQ(formatNumber(v), text) << v;
}

TEST(Random, SeededRangesStayInBounds) {
  // Both generators must make the same draws in the same order. That is why b repeats each call
  // even where its result is unused; skipping one would put the two sequences out of step.
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    int n = a.range(1, 8);
    EXPECT_EQ(n, b.range(1, 8)) << "the same seed gives the same numbers";
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 8) << "the top of an integer range is exclusive";
    float f = a.range(-2.0f, 3.0f);
    b.range(-2.0f, 3.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
    Vec3 p = a.insideUnitSphere();
    b.insideUnitSphere();
    EXPECT_LE(p.sqrLength(), 1.0f);
  }
  // An empty range returns its lower end.
  EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
}  // namespace ovr
