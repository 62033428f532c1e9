// Wings, their curves, control surfaces and the engine, on bodies in a world
// without gravity so a velocity set before a step is what the wing sees.
#include <gtest/gtest.h>

#include <ostream>

#include "flight/ControlSurface.h"
#include "flight/Engine.h"
#include "flight/SimpleWing.h"
#include "flight/WingCurves.h"
#include "tests/flight/flight_world.h"

namespace ovr::test {
namespace {

using flight::ControlSurface;
using flight::SimpleWing;
using flight::WingCurves;

struct CurveCase {
  const char* name;
  float angle, lift, drag;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class NewWingCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(NewWingCurves, HoldTheKeysOfTheStallAndOfReverseFlow) {
  WingCurves curves;
  EXPECT_NEAR(curves.GetLiftAtAaoA(GetParam().angle), GetParam().lift, 1e-5f);
  EXPECT_NEAR(curves.GetDragAtAaoA(GetParam().angle), GetParam().drag, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, NewWingCurves,
                         ::testing::Values(CurveCase{"Along", 0, 0, 0.025f}, CurveCase{"Peak", 16, 1.1f, 0.10649f},
                                           CurveCase{"Stalled", 20, 0.6f, 0.14805f},
                                           CurveCase{"ReversePeak", 164, -1.1f, 0.10649f}, CurveCase{"Backwards", 180, 0, 0.025f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(WingCurvesAsset, SetLiftCurveReplacesTheKeysAndLeavesTheDrag) {
  WingCurves curves;
  curves.SetLiftCurve({{0, 0.5f}, {90, 0.5f}});
  EXPECT_FLOAT_EQ(curves.GetLiftAtAaoA(16), 0.5f);
  EXPECT_FLOAT_EQ(curves.GetDragAtAaoA(0), 0.025f);
}

struct Wings {
  FlightWorld f{"wings"};
  Wings() { f.steps(1); }
  SimpleWing& wing(const std::string& body) { return f.w.component<SimpleWing>(body + "/Wing"); }
  // One physics step with the body moving at `v`; the wing reads that velocity.
  SimpleWing& flown(const std::string& body, Vec3 v) {
    f.w.component<Rigidbody>(body).setVelocity(v);
    f.w.component<Rigidbody>(body).setAngularVelocity({});
    f.steps(1);
    return wing(body);
  }
};

TEST(SimpleWingForces, AirAlongTheChordGivesNoLiftAndTheDragOfItsArea) {
  Wings t;
  SimpleWing& w = t.flown("Level", {0, 0, 10});
  EXPECT_NEAR(w.angleOfAttack, 0, 1e-3f);
  EXPECT_NEAR(w.LiftCoefficient(), 0, 1e-5f);
  EXPECT_NEAR(w.DragCoefficient(), 0.025f, 1e-5f);
  EXPECT_FLOAT_EQ(w.WingArea(), 10);
  // 0.025 x 10^2 x 10.
  EXPECT_NEAR(w.DragForce(), 25, 1e-3f);
  // The drag slows the body: 25 N on 1 kg for a step.
  EXPECT_NEAR(t.f.w.component<Rigidbody>("Level").velocity().z, 10 - 25 * 0.02f, 1e-3f);
}

TEST(SimpleWingForces, LiftTurnsAgainstTheFlowAcrossTheWing) {
  Wings t;
  // Nose up into level flight: the air meets the wing from below (v.y < 0) and lifts it.
  SimpleWing& up = t.flown("NoseUp", {0, 0, 10});
  EXPECT_NEAR(up.angleOfAttack, 16, 1e-3f);
  EXPECT_NEAR(up.LiftCoefficient(), 1.1f, 1e-4f);
  EXPECT_NEAR(up.LiftForce(), 1.1f * 100 * 10, 0.05f);
  EXPECT_GT(t.f.w.component<Rigidbody>("NoseUp").velocity().y, 0);
  // Nose down: the same coefficient pushes the wing down.
  SimpleWing& down = t.flown("NoseDown", {0, 0, 10});
  EXPECT_NEAR(down.LiftForce(), -1.1f * 100 * 10, 0.05f);
  EXPECT_LT(t.f.w.component<Rigidbody>("NoseDown").velocity().y, 0);
  EXPECT_NEAR(t.flown("Stalled", {0, 0, 10}).LiftCoefficient(), 0.6f, 1e-4f);
}

TEST(SimpleWingForces, SignedAngleOfAttackFollowsTheBodysVelocityAlongTheWingsUp) {
  Wings t;
  t.flown("NoseUp", {0, 0, 10});
  // Level flight points below the nose-up wing's up axis: the signed angle is positive.
  t.f.w.component<Rigidbody>("NoseUp").setVelocity({0, 0, 10});
  EXPECT_NEAR(t.wing("NoseUp").AngleOfAttack(), 16, 1e-3f);
  t.f.w.component<Rigidbody>("NoseUp").setVelocity({0, 5, 10});
  EXPECT_LT(t.wing("NoseUp").AngleOfAttack(), 0);
}

TEST(SimpleWingSize, ADimensionOfZeroIsRaisedOnTheNextFrame) {
  Wings t;
  EXPECT_EQ(t.wing("Tiny").dimensions, (Vec2{0.01f, 2}));
  EXPECT_GT(t.wing("Tiny").WingArea(), 0);
}

TEST(SimpleWingFaults, AWingWithoutBodyOrCurvesSaysSoAndPushesNothing) {
  Wings t;
  EXPECT_TRUE(t.f.w.logged("ERROR: Orphan: SimpleWing has no rigidbody on self or parent!"));
  EXPECT_TRUE(t.f.w.logged("ERROR: Wing: SimpleWing has no defined wing curves!"));
  SimpleWing& bare = t.flown("Bare", {0, 0, 10});
  EXPECT_EQ(bare.dragForce, 0);
  EXPECT_NEAR(t.f.w.component<Rigidbody>("Bare").velocity().z, 10, 1e-5f);
  t.f.steps(5);
  EXPECT_EQ(t.f.w.component<SimpleWing>("Orphan").AngleOfAttack(), 0);
}

TEST(ControlSurfaceMotion, ReachesFullDeflectionAfterAThirdOfASecond) {
  Wings t;
  ControlSurface& s = t.f.w.component<ControlSurface>("Surface");
  const Quat start = s.transform().localRotation();
  s.Deflection(1);
  t.f.steps(16);  // 0.32 s: 28.8 degrees
  EXPECT_NEAR(s.angle, 28.8f, 1e-3f);
  t.f.steps(1);  // past a third of a second
  EXPECT_FLOAT_EQ(s.angle, 30);
  EXPECT_LT(angleBetween(s.transform().localRotation(), start * Quat::angleAxis(30, Vec3::right())), 0.01f);
  s.Deflection(-0.5f);
  t.f.steps(50);
  EXPECT_FLOAT_EQ(s.angle, -15);
}

TEST(EngineThrust, PushesAlongTheBodysForwardWithThrustTimesThrottle) {
  Wings t;
  auto& engine = t.f.w.component<flight::Engine>("Rocket");
  t.f.steps(49);  // a second, with the set-up's step
  const Vec3 v = t.f.w.component<Rigidbody>("Rocket").velocity();
  EXPECT_NEAR(v.x, 100, 1e-2f);
  EXPECT_NEAR(v.z, 0, 1e-3f);
  engine.throttle = 0;
  t.f.steps(10);
  EXPECT_NEAR(t.f.w.component<Rigidbody>("Rocket").velocity().x, v.x, 1e-3f);
}

}  // namespace
}  // namespace ovr::test
