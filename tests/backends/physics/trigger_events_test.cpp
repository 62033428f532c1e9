// Trigger enter / stay / exit.
#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

struct TriggerCase {
  const char* name;
  ColliderDesc trigger;
  // The test adds the sphere's radius to this to predict the overlap, so it must agree with the
  // shape in `trigger`.
  float halfWidth;  // of the trigger along x
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// A kinematic sphere of radius 0.5 moved one unit per step along x through a
// trigger at the origin.
TEST_P(TriggerPassTest, EntersOnceStaysEveryOverlappingStepExitsOnce) {
  const TriggerCase& c = GetParam();
  const ColliderId trigger = world.createCollider(c.trigger);
  const ColliderId sphere = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {-10.25f, 0, 0}));
  EventTally tally;
  int overlapping = 0;
  // x runs from -10.25 to 9.75. With a half width of 2 the overlap needs |x| < 2.5, which holds
  // for -2.25, -1.25, -0.25, 0.75 and 1.75, so five stays are expected. The quarter offset keeps
  // each position at least 0.25 from touching, so small tolerances in the engine cannot change the
  // count.
  for (int k = 0; k <= 20; ++k) {
    const float x = -10.25f + float(k);
    // The pose is set before the step, so that step's events belong to this x.
    world.setPose(sphere, {{x, 0, 0}, {}});
    world.step();
    tally.add(world.events());
    if (std::fabs(x) < c.halfWidth + 0.5f) ++overlapping;
    for (const TriggerEvent& e : world.events().triggerStay) {
      EXPECT_EQ(e.trigger, trigger);
      EXPECT_EQ(e.other, sphere);
    }
  }
  EXPECT_GT(overlapping, 0);
  EXPECT_EQ(tally.enters, 1);
  // Equal counts mean the entering step reports a stay too and the exiting step does not.
  EXPECT_EQ(tally.stays, overlapping);
  EXPECT_EQ(tally.exits, 1);
  EXPECT_EQ(tally.begins, 0);
  EXPECT_EQ(tally.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerPassTest,
    ::testing::Values(TriggerCase{"StaticBox", asTrigger(staticBox({}, {2, 1, 1})), 2.0f},
                      TriggerCase{"KinematicBox", asTrigger(kinematic(ShapeDesc::box({2, 1, 1}), {})), 2.0f},
                      TriggerCase{"StaticSphere", asTrigger([] {
                                    // Without hasBody the sphere is static like the boxes from
                                    // staticBox. Its half width is its radius, since the moving
                                    // sphere's centre passes through its centre.
                                    ColliderDesc d;
                                    d.shape = ShapeDesc::sphere(1.0f);
                                    return d;
                                  }()),
                                  1.0f}),
    caseName<TriggerCase>);

// The trigger reaches from y = -2 to 2 and the ball starts at 1, so it stays inside for all ten
// steps. A solid box would hold it up or push it out.
TEST_F(PhysicsTest, TriggerDoesNotPushADynamicBody) {
  world.createCollider(asTrigger(staticBox({0, 0, 0}, {2, 2, 2})));
  const ColliderId ball = world.createCollider(dynamic(ShapeDesc::sphere(0.5f), {0, 1, 0}));
  EventTally tally;
  stepFor(10, &tally);
  EXPECT_EQ(tally.enters, 1);
  EXPECT_EQ(tally.stays, 10);
  EXPECT_LT(world.pose(ball).position.y, 0.9f);  // falls freely through it
}

// The boxes overlap from x = -0.5 to 1, so only the lack of a body on either side keeps the pair
// silent.
TEST_F(PhysicsTest, TwoStaticsNeverReportEvenWhenOneIsATrigger) {
  world.createCollider(asTrigger(staticBox({}, {1, 1, 1})));
  world.createCollider(staticBox({0.5f, 0, 0}, {1, 1, 1}));
  EventTally tally;
  stepFor(3, &tally);
  EXPECT_EQ(tally.enters + tally.stays + tally.begins, 0);
}

}  // namespace
}  // namespace ovr::physics::testing
