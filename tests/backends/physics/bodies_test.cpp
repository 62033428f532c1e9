// Bodies: force modes, poses with offsets, kinematic switching, gravity,
// frozen rotation, centre of mass.
#include <cmath>

#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

constexpr float kDt = kDefaultStep;

class WeightlessTest : public PhysicsTest {
 protected:
  // Without gravity, the velocities the tests read come from their own pushes.
  WeightlessTest() { world.setGravity({}); }
  // Angular damping is off because it would shave a little off the spin that the tests compare
  // with exact formulas.
  ColliderId ball(float mass, float radius = 1.0f) {
    ColliderDesc d = dynamic(ShapeDesc::sphere(radius), {}, mass);
    d.body.angularDamping = 0;
    return world.createCollider(d);
  }
};

// Says how a push turns into a change of velocity: whether mass (or inertia, for a torque) divides
// it, and whether it acts over the length of one step or all at once.
struct ForceCase {
  ForceMode mode;
  bool divideByMass;
  bool overOneStep;
};
// GoogleTest finds this by argument lookup and uses it to describe the parameter when a case
// fails.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << "mode " << int(c.mode); }

class ForceModeTest : public WeightlessTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, LinearAndAngularChangeMatchTheMode) {
  const ForceCase& c = GetParam();
  // With two masses, a mode that wrongly uses or ignores the mass can't pass both times.
  for (float mass : {2.0f, 8.0f}) {
    const ColliderId id = ball(mass);
    world.addForce(id, {4, 0, 0}, c.mode);
    world.addTorque(id, {0, 3, 0}, c.mode);
    world.step();
    // A solid sphere of radius 1: inertia 0.4 m.
    const float linear = 4 * (c.divideByMass ? 1 / mass : 1) * (c.overOneStep ? kDt : 1);
    // For mass 2 in Force mode the inertia is 0.8, so a torque of 3 over 0.02 s gives 3 / 0.8 *
    // 0.02 = 0.075 rad/s, and the force of 4 gives 0.04 m/s. VelocityChange leaves 3 and 4 as they
    // are.
    const float angular = 3 * (c.divideByMass ? 1 / (0.4f * mass) : 1) * (c.overOneStep ? kDt : 1);
    EXPECT_NEAR(world.velocity(id).x, linear, 1e-4f) << "mass " << mass;
    EXPECT_NEAR(world.angularVelocity(id).y, angular, 1e-3f) << "mass " << mass;
    // The next ball starts at the same place and would otherwise overlap this one.
    world.destroyCollider(id);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, true, true},
                                           ForceCase{ForceMode::Acceleration, false, true},
                                           ForceCase{ForceMode::Impulse, true, false},
                                           ForceCase{ForceMode::VelocityChange, false, false}));

TEST_F(WeightlessTest, RelativeAndOffCentrePushes) {
  const ColliderId id = ball(1.0f);
  world.setPose(id, {{}, Quat::angleAxis(90, Vec3::up())});
  world.addRelativeForce(id, {0, 0, 4}, ForceMode::VelocityChange);  // local forward is world +x
  world.step();
  EXPECT_NEAR(world.velocity(id).x, 4.0f, 1e-4f);
  EXPECT_NEAR(world.velocity(id).z, 0.0f, 1e-4f);

  const ColliderId spun = ball(1.0f);
  world.addForceAtPosition(spun, {0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  world.step();
  // r x J = (1,0,0) x (0,0,1) = (0,-1,0), over inertia 0.4.
  EXPECT_NEAR(world.angularVelocity(spun).y, -2.5f, 1e-3f);
  // The point's velocity is v + w x r. The spin of -2.5 about y adds 2.5 along z at r = (1,0,0),
  // on top of the ball's own 1 m/s.
  const Vec3 rim = world.velocityAtPoint(spun, world.worldCentreOfMass(spun) + Vec3{1, 0, 0});
  EXPECT_NEAR(rim.z, 1.0f + 2.5f, 0.01f);
}

TEST_F(WeightlessTest, FrozenAxesDoNotTurn) {
  const ColliderId id = ball(1.0f);
  // The flags are x, y and z, so only turning about y stays free.
  world.setFreezeRotation(id, true, false, true);
  world.addTorque(id, {5, 5, 5}, ForceMode::VelocityChange);
  world.step();
  const Vec3 w = world.angularVelocity(id);
  EXPECT_EQ(w.x, 0.0f);
  EXPECT_EQ(w.z, 0.0f);
  EXPECT_GT(w.y, 1.0f);
}

TEST_F(PhysicsTest, PoseRoundTripsThroughCentreOffsetScaleAndCentreOfMass) {
  ColliderDesc d = staticBox({3, 0, 0}, {0.5f, 0.5f, 0.5f});
  // The offset scales with the shape: 1 unit times 2 lifts the box's centre to y = 2.
  d.centre = {0, 1, 0};
  d.scale = {2, 2, 2};
  const ColliderId box = world.createCollider(d);
  // Shape centre at (3, 2, 0), half extent 1: its top is at y = 3.
  auto hit = world.raycast({3, 10, 0}, {0, -1, 0}, kInfinity);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, box);
  EXPECT_NEAR(hit->distance, 7.0f, 0.01f);

  ColliderDesc b = dynamic(ShapeDesc::box({0.5f, 0.5f, 0.5f}), {}, 2.0f);
  // The shape is moved along z and the centre of mass along y, so neither sits at the pose's
  // origin. With a tilted rotation as well, leaving out an offset or rotating it wrongly would
  // show in the pose read back.
  b.centre = {0, 0, 1};
  // Turned off so that the centre of mass given next is used and not one worked out from the
  // shape.
  b.body.autoCentreOfMass = false;
  b.body.centreOfMass = {0, -0.4f, 0};
  const ColliderId body = world.createCollider(b);
  const Pose pose{{1, 2, 3}, Quat::euler(10, 40, 0)};
  world.setPose(body, pose);
  const Pose back = world.pose(body);
  EXPECT_LT(distance(back.position, pose.position), 1e-5f);
  EXPECT_LT(angleBetween(back.rotation, pose.rotation), 0.01f);
  EXPECT_LT(distance(world.worldCentreOfMass(body), pose.position + pose.rotation * Vec3{0, -0.4f, 0}), 1e-5f);
  // Moving the centre of mass leaves the shape where it is.
  world.setCentreOfMass(body, {0, 0, 0});
  EXPECT_LT(distance(world.pose(body).position, pose.position), 1e-5f);
  EXPECT_LT(distance(world.worldCentreOfMass(body), pose.position), 1e-5f);
}

TEST_F(PhysicsTest, SwitchingKinematicStopsAndRestartsFalling) {
  const ColliderId id = world.createCollider(dynamic(ShapeDesc::sphere(0.5f), {0, 10, 0}));
  // Ten steps are 0.2 s, a fall of about 0.2 m.
  stepFor(10);
  const float y1 = world.pose(id).position.y;
  EXPECT_LT(y1, 10.0f);
  world.setKinematic(id, true);
  EXPECT_TRUE(world.isKinematic(id));
  stepFor(10);
  // A kinematic body moves only when it is told to, so the height must stay put and the speed
  // gained in the fall must not carry it on.
  EXPECT_FLOAT_EQ(world.pose(id).position.y, y1);
  world.setKinematic(id, false);
  stepFor(10);
  // Falling starts again from rest and covers about 0.2 m in these ten steps, twice what is asked
  // for.
  EXPECT_LT(world.pose(id).position.y, y1 - 0.1f);

  world.setUseGravity(id, false);
  // Needed because a body without gravity keeps the speed it had and would go on sinking.
  world.setVelocity(id, {});
  const float y2 = world.pose(id).position.y;
  stepFor(10);
  EXPECT_FLOAT_EQ(world.pose(id).position.y, y2);
}

TEST_F(PhysicsTest, KinematicVelocityComesFromItsMovesButNotFromTeleports) {
  const ColliderId id = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {}));
  world.setPose(id, {{0.1f, 0, 0}, {}});
  world.step();
  // 0.1 m in one step of 0.02 s is 5 m/s.
  EXPECT_NEAR(world.velocity(id).x, 5.0f, 1e-3f);
  // Taken as a move, this jump of 49.9 m would read as about 2,500 m/s.
  world.teleport(id, {{50, 0, 0}, {}});
  world.step();
  EXPECT_NEAR(world.velocity(id).x, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, DynamicMeshCollidesAsItsHull) {
  world.createCollider(staticBox({0, -0.5f, 0}, {5, 0.5f, 5}));
  std::vector<Vec3> v;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) v.push_back({x, y, z});
  // The two triangles use six of the eight corners and do not close the cube. It can still rest
  // like a full cube because a dynamic mesh collides as the convex hull of its points.
  const ColliderId cube = world.createCollider(dynamic(ShapeDesc::mesh(v, {0, 1, 2, 5, 6, 7}), {0, 2, 0}));
  ASSERT_FALSE(cube.isNone());
  // Three seconds, while the 1.5 m drop takes about 0.55 s, so the cube has time to settle.
  stepFor(150);
  EXPECT_NEAR(world.pose(cube).position.y, 0.5f, 0.06f);
}

TEST_F(PhysicsTest, BadDescriptionsAreRefusedAndNamed) {
  ColliderDesc badLayer = staticBox({}, {1, 1, 1});
  // One past the end: layer masks have 32 bits, numbered 0 to 31.
  badLayer.layer = 32;
  ColliderDesc badMesh;
  // Indices 1 and 2 point past the single vertex.
  badMesh.shape = ShapeDesc::mesh({{0, 0, 0}}, {0, 1, 2});
  ColliderDesc badMass = dynamic(ShapeDesc::sphere(1), {}, 0.0f);
  for (const ColliderDesc& d : {badLayer, badMesh, badMass}) {
    // Cleared for each description, so that exactly one line per refusal can be checked.
    log.lines.clear();
    EXPECT_TRUE(world.createCollider(d).isNone());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("PHYSICS: ", 0), 0u);
  }
  // A refused description must leave nothing behind in the world.
  EXPECT_EQ(world.colliderCount(), 0);
}

}  // namespace
}  // namespace ovr::physics::testing
