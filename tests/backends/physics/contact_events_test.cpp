// Contact begin / end between solid colliders, kinematic pairs included.
#include <cmath>

#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

// One pairing of a moving and a resting collider, with the number of touches expected from a full
// pass: 1 or 0.
struct PassCase {
  const char* name;
  ColliderDesc target;
  bool moverIsStatic;  // moved with setPose without a body
  int moverLayer;
  int expectedTouches;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class PassThroughTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// A sphere of radius 0.5 moved one unit per step along x from -5.5 to 5.5,
// through a target at the origin: it overlaps at x = -0.5 and x = 0.5 only.
TEST_P(PassThroughTest, ReportsOneBeginThenOneEnd) {
  const PassCase& c = GetParam();
  // Set in every case, but it matters only to the one that puts its colliders on layers 1 and 2;
  // the others stay on layer 0.
  world.setLayersCollide(1, 2, false);
  ColliderDesc moverDesc = c.moverIsStatic ? staticBox({-5.5f, 0, 0}, {0.5f, 0.5f, 0.5f})
                                           : kinematic(ShapeDesc::sphere(0.5f), {-5.5f, 0, 0});
  moverDesc.layer = c.moverLayer;
  moverDesc.userData = 77;
  const ColliderId mover = world.createCollider(moverDesc);
  const ColliderId target = world.createCollider(c.target);
  ASSERT_FALSE(mover.isNone());
  ASSERT_FALSE(target.isNone());

  int beginStep = -1, endStep = -1, begins = 0, ends = 0;
  // At k = 0 the mover is set to where it already is. It reaches x = -0.5 at k = 5, x = 0.5 at k =
  // 6 and is clear of the target at x = 1.5 when k = 7.
  for (int k = 0; k <= 11; ++k) {
    world.setPose(mover, {{-5.5f + float(k), 0, 0}, {}});
    world.step();
    // Read after each step and counted, so a begin repeated while the pair stays in touch would
    // push the count above one.
    for (const ContactEvent& e : world.events().contactBegin) {
      ++begins;
      beginStep = k;
      // Either collider may be reported as a. The checks below accept both orders and flip the
      // sign to suit.
      const bool moverIsA = e.a == mover;
      EXPECT_TRUE(moverIsA ? e.b == target : (e.a == target && e.b == mover));
      EXPECT_EQ(moverIsA ? e.userDataA : e.userDataB, 77u);
      // The mover arrives from -x: the normal points from b to a, the
      // relative velocity is a's minus b's (one unit per 0.02 s step).
      const float side = moverIsA ? 1.0f : -1.0f;
      EXPECT_LT(e.normal.x * side, -0.9f);
      EXPECT_NEAR(e.relativeVelocity.x * side, 50.0f, 0.5f);
      // At the first touch the mover spans x from -1 to 0 and the target starts at -0.5. The
      // middle of that overlap is -0.25, and the tolerance accepts a point on either surface.
      EXPECT_NEAR(e.point.x, -0.25f, 0.3f);
    }
    for (const ContactEvent& e : world.events().contactEnd) {
      ++ends;
      endStep = k;
      EXPECT_TRUE((e.a == mover && e.b == target) || (e.a == target && e.b == mover));
    }
  }
  EXPECT_EQ(begins, c.expectedTouches);
  EXPECT_EQ(ends, c.expectedTouches);
  if (c.expectedTouches == 1) {
    // Step 4 still leaves a gap of 0.5, step 5 is the first overlap and step 7 the first step
    // apart, so the end is reported without delay.
    EXPECT_EQ(beginStep, 5);
    EXPECT_EQ(endStep, 7);
  }
  // Solid colliders must raise contact events only, not trigger events as well.
  EXPECT_TRUE(world.events().triggerEnter.empty());
}

// The targets vary between kinematic and static. Two cases expect silence: a static pair, which
// makes no contacts even when one is moved, and a pair whose layers are set not to collide.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PassThroughTest,
    ::testing::Values(
        PassCase{"KinematicCapsule", kinematic(ShapeDesc::capsule(0.5f, 2.0f), {}), false, 0, 1},
        PassCase{"KinematicBox", kinematic(ShapeDesc::box({0.5f, 0.5f, 0.5f}), {}), false, 0, 1},
        PassCase{"StaticBox", staticBox({}, {0.5f, 0.5f, 0.5f}), false, 0, 1},
        PassCase{"StaticCapsule", [] { ColliderDesc d; d.shape = ShapeDesc::capsule(0.5f, 2.0f); return d; }(),
                 false, 0, 1},
        PassCase{"StaticMoverAndStaticTargetNeverMeet", staticBox({}, {0.5f, 0.5f, 0.5f}), true, 0, 0},
        PassCase{"LayersThatDoNotCollide", onLayer(kinematic(ShapeDesc::capsule(0.5f, 2.0f), {}), 2), false, 1, 0}),
    caseName<PassCase>);

TEST_F(PhysicsTest, DynamicBoxFallsOnStaticBoxBeginsOnceAndComesToRest) {
  const ColliderId ground = world.createCollider(staticBox({0, -0.5f, 0}, {5, 0.5f, 5}));
  const ColliderId box = world.createCollider(dynamic(ShapeDesc::box({0.5f, 0.5f, 0.5f}), {0, 2, 0}, 3.0f));
  EventTally tally;
  Vec3 arrival;
  // Five seconds: about 0.55 s to fall, and the rest for the box to settle and go to sleep.
  for (int i = 0; i < 250; ++i) {
    world.step();
    tally.add(world.events());
    if (!world.events().contactBegin.empty()) {
      const ContactEvent& e = world.events().contactBegin.front();
      EXPECT_EQ(e.a, ground);  // the lower slot comes first
      EXPECT_EQ(e.b, box);
      EXPECT_GT(e.normal.y * -1.0f, 0.9f);  // from the box towards the ground
      // Copied out because the events are read anew after every step, while this value is checked
      // after the loop.
      arrival = e.relativeVelocity;
    }
  }
  EXPECT_EQ(tally.begins, 1);
  // The box must not lose and regain contact while it settles, which would show up as an end and a
  // second begin.
  EXPECT_EQ(tally.ends, 0);
  // Velocities before the solver: the box arrives falling about 5.4 m/s.
  EXPECT_GT(arrival.y, 4.5f);
  EXPECT_NEAR(world.pose(box).position.y, 0.5f, 0.05f);
  EXPECT_LT(world.velocity(box).length(), 0.05f);
  EXPECT_TRUE(world.isSleeping(box));
}

TEST_F(PhysicsTest, KinematicBodiesDoNotPushEachOther) {
  const ColliderId a = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0, 0, 0}));
  // The centres are 0.5 apart and the radii add up to 1, so the spheres overlap deeply from the
  // start. Even so, neither may move at all.
  const ColliderId b = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  stepFor(5);
  EXPECT_EQ(world.pose(a).position, Vec3(0, 0, 0));
  EXPECT_EQ(world.pose(b).position, Vec3(0.5f, 0, 0));
  EXPECT_EQ(world.velocity(b), Vec3());
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicBody) {
  // With nothing else acting on the ball, its movement can only come from the pusher.
  world.setGravity({});
  const ColliderId pusher = world.createCollider(kinematic(ShapeDesc::box({0.5f, 0.5f, 0.5f}), {-1.2f, 0, 0}));
  const ColliderId ball = world.createCollider(dynamic(ShapeDesc::sphere(0.5f), {0, 0, 0}));
  for (int i = 1; i <= 10; ++i) {
    // The pusher's front face starts at x = -0.7 and the ball's near side is at -0.5, so they meet
    // at the second step. Moving 0.1 per step is 5 m/s, and after ten steps the face is at x =
    // 0.3.
    world.setPose(pusher, {{-1.2f + 0.1f * float(i), 0, 0}, {}});
    world.step();
  }
  // The ball's centre must end up ahead of the pusher's face, which shows that it was carried
  // along and not passed through.
  EXPECT_GT(world.pose(ball).position.x, 0.3f);
  EXPECT_GT(world.velocity(ball).x, 1.0f);
}

}  // namespace
}  // namespace ovr::physics::testing
