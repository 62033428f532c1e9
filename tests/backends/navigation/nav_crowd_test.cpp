/*
 * Moves agents across a baked floor with a wall over its middle, in steps of 1/60 s, and checks
 * where they stand, how fast they go and what state they report. The fixture bakes the mesh first
 * and then builds an empty crowd on it. A test adds an agent, gives it a destination and calls
 * update repeatedly, reading the results between steps; until the first update the path is only
 * pending. Several tests send the agent from one side of the wall to the other, where a straight
 * walk is blocked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "backends/navigation/nav_crowd.h"
#include "test_level.h"

namespace ovr::nav {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// Both points lie on x = 0, six metres either side of the wall's middle, so the straight line of
// 12 m between them goes through it.
constexpr Vec3 kFront{0, 0, -6};
constexpr Vec3 kBehind{0, 0, 6};

// Leaves height out, because a point on the mesh need not lie exactly at floor level.
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavCrowdTest : public ::testing::Test {
 protected:
  // Declared before the crowd, so it is destroyed after it: the crowd is built from a reference to
  // this mesh.
  std::unique_ptr<NavMesh> mesh = test::bake(test::wallLevel());
  std::unique_ptr<NavCrowd> crowd;

  void SetUp() override {
    ASSERT_TRUE(mesh);
    crowd = std::make_unique<NavCrowd>(*mesh);
    ASSERT_TRUE(crowd->isValid()) << crowd->lastError();
  }

  // Steps until the agent arrives or `seconds` pass; true if it arrived.
  bool runUntilArrived(AgentHandle a, float seconds) {
    // The status is read only after an update, so even an agent that has already arrived gets one
    // more step.
    for (float t = 0; t < seconds; t += kStep) {
      crowd->update(kStep);
      if (crowd->status(a) == AgentStatus::Arrived) return true;
    }
    return false;
  }
};

TEST_F(NavCrowdTest, WalksAroundTheWallAndStopsAtItsStoppingDistance) {
  // One crowd serves all three passes, which is why each pass removes its agent at the end.
  for (float stop : {0.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(stop);
    AgentSettings settings;
    settings.stoppingDistance = stop;
    AgentHandle a = crowd->addAgent(kFront, settings);
    ASSERT_TRUE(a.isValid()) << crowd->lastError();
    ASSERT_TRUE(crowd->setDestination(a, kBehind));

    float widest = 0;
    bool arrived = false;
    for (float t = 0; t < 20 && !arrived; t += kStep) {
      crowd->update(kStep);
      Vec3 p = crowd->position(a);
      // Checked at every step, since an agent that cut through a corner could still end up in the
      // right place.
      ASSERT_FALSE(test::insideWallFootprint(p)) << "at " << p.x << ", " << p.z;
      widest = std::max(widest, std::fabs(p.x));
      arrived = crowd->status(a) == AgentStatus::Arrived;
    }
    ASSERT_TRUE(arrived);
    // The wall ends at x = -3 and x = 3. The absolute value lets the agent choose either end.
    EXPECT_GT(widest, 3.0f) << "went round the end of the wall";
    float left = flatDistance(crowd->position(a), kBehind);
    // With a stopping distance of 0 the limit becomes the arrival tolerance, because steps of
    // finite length rarely end exactly on the point.
    EXPECT_LE(left, std::max(stop, kArrivalTolerance) + 1e-3f);
    // It stops on reaching the distance rather than walking on towards the point.
    EXPECT_GE(left, stop - settings.speed * kStep - 0.05f);
    EXPECT_EQ(crowd->remainingDistance(a), 0.0f);

    Vec3 stoppedAt = crowd->position(a);
    // One more second of stepping: an arrived agent must not drift, so the position is compared
    // exactly.
    for (int i = 0; i < 60; ++i) crowd->update(kStep);
    EXPECT_EQ(crowd->position(a), stoppedAt);
    EXPECT_EQ(crowd->velocity(a), Vec3{});
    crowd->removeAgent(a);
  }
}

TEST_F(NavCrowdTest, RemainingDistanceFollowsThePath) {
  AgentHandle a = crowd->addAgent(kFront);
  EXPECT_EQ(crowd->status(a), AgentStatus::Idle);
  // Infinity means there is nothing to measure, which keeps it apart from the 0 of an agent that
  // has arrived.
  EXPECT_TRUE(std::isinf(crowd->remainingDistance(a)));

  ASSERT_TRUE(crowd->setDestination(a, kBehind));
  EXPECT_EQ(crowd->status(a), AgentStatus::PathPending);
  EXPECT_NEAR(crowd->remainingDistance(a), 12.0f, 0.1f) << "straight line while pending";

  crowd->update(kStep);
  EXPECT_EQ(crowd->status(a), AgentStatus::Moving);
  // Asks the mesh for a path from where the agent stands after its first step, so both lengths
  // start at the same point.
  float expected = mesh->findPath(crowd->position(a), kBehind).length;
  EXPECT_NEAR(crowd->remainingDistance(a), expected, 0.3f);
  // A way round the wall at 0.4 m clearance is nearly 14 m, so 13 separates it from the 12 m
  // straight line.
  EXPECT_GT(crowd->remainingDistance(a), 13.0f) << "round the wall, not through it";

  crowd->clearDestination(a);
  EXPECT_EQ(crowd->status(a), AgentStatus::Idle);
  EXPECT_TRUE(std::isinf(crowd->remainingDistance(a)));
}

TEST_F(NavCrowdTest, SwitchedOffAgentStandsStillThenResumes) {
  AgentHandle a = crowd->addAgent(kFront);
  ASSERT_TRUE(crowd->setDestination(a, kBehind));
  for (int i = 0; i < 60; ++i) crowd->update(kStep);
  // Proves the agent was walking; otherwise standing still after the switch would show nothing.
  ASSERT_GT(crowd->velocity(a).length(), 1.0f);

  crowd->setEnabled(a, false);
  Vec3 offAt = crowd->position(a);
  float remaining = crowd->remainingDistance(a);
  // Another agent walks through where the switched-off one stands.
  AgentHandle other = crowd->addAgent(offAt + Vec3{0, 0, -3});
  // Starts 3 m before the standing agent and ends 1.5 m past it on the same x, so the direct way
  // leads over it.
  crowd->setDestination(other, offAt + Vec3{0, 0, 1.5f});
  for (int i = 0; i < 120; ++i) {
    crowd->update(kStep);
    ASSERT_EQ(crowd->position(a), offAt);
  }
  EXPECT_EQ(crowd->status(a), AgentStatus::Off);
  EXPECT_EQ(crowd->velocity(a), Vec3{});
  EXPECT_EQ(crowd->remainingDistance(a), remaining);

  crowd->setEnabled(a, true);
  crowd->removeAgent(other);
  // No destination is set again here, so arriving shows that the old one outlived the switch.
  EXPECT_TRUE(runUntilArrived(a, 20));
  EXPECT_LE(flatDistance(crowd->position(a), kBehind), 0.1f + 1e-3f);
}

TEST_F(NavCrowdTest, DestinationOffTheMeshIsRefused) {
  AgentHandle a = crowd->addAgent(kFront);
  ASSERT_TRUE(crowd->setDestination(a, kBehind));
  // The floor spans -10 to 10 in x and z at height 0. These points lie beyond its edge, far above
  // it and far below it.
  for (Vec3 target : {Vec3{50, 0, 50}, Vec3{0, 20, 6}, Vec3{0, -10, 6}}) {
    EXPECT_FALSE(crowd->setDestination(a, target)) << target.x << ", " << target.y << ", " << target.z;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(crowd->lastError().rfind("NAV: ", 0), 0u);
  }
  // The refused calls left the earlier destination in place.
  ASSERT_TRUE(crowd->destination(a));
  EXPECT_LT(flatDistance(*crowd->destination(a), kBehind), 0.01f);
  // A point in the wall is close enough to the mesh and snaps beside it.
  ASSERT_TRUE(crowd->setDestination(a, {0, 0, 0}));
  EXPECT_FALSE(test::insideWallFootprint(*crowd->destination(a)));
}

TEST_F(NavCrowdTest, UnreachableDestinationHasNoRemainingDistance) {
  WalkableGeometry g = test::wallLevel();
  // The second floor covers x from 25 to 35 while the first ends at 10, so nothing joins them.
  appendGround(g, {30, 0, 0}, 10, 10);
  auto islands = test::bake(g);
  NavCrowd two(*islands);
  AgentHandle a = two.addAgent(kFront);
  // Accepted because the point lies on the mesh. That no path leads there shows only once the
  // crowd is updated.
  ASSERT_TRUE(two.setDestination(a, {30, 0, 0}));
  for (int i = 0; i < 10; ++i) two.update(kStep);
  EXPECT_EQ(two.status(a), AgentStatus::Unreachable);
  EXPECT_TRUE(std::isinf(two.remainingDistance(a)));
}

TEST_F(NavCrowdTest, StaleHandlesAreIgnored) {
  AgentHandle old = crowd->addAgent(kFront);
  crowd->removeAgent(old);
  AgentHandle fresh = crowd->addAgent({5, 0, 5});
  ASSERT_EQ(fresh.index, old.index) << "the slot is reused";
  // The index is the same, so a handle must carry something more that tells the slot's old user
  // from its new one.
  EXPECT_NE(fresh, old);

  EXPECT_FALSE(crowd->contains(old));
  EXPECT_EQ(crowd->status(old), AgentStatus::Invalid);
  EXPECT_FALSE(crowd->setDestination(old, kBehind));
  EXPECT_FALSE(crowd->warp(old, kBehind));
  EXPECT_FALSE(crowd->setSpeed(old, 1));
  // This call and the next return nothing, so the checks on the fresh agent below show that they
  // did not reach the slot's new user.
  crowd->setEnabled(old, false);
  crowd->removeAgent(old);
  EXPECT_TRUE(crowd->contains(fresh));
  EXPECT_TRUE(crowd->isEnabled(fresh));
  EXPECT_EQ(crowd->agentCount(), 1);
  EXPECT_FALSE(crowd->contains(AgentHandle{}));
}

TEST_F(NavCrowdTest, WarpTeleportsAndKeepsTheDestination) {
  AgentHandle a = crowd->addAgent(kFront);
  ASSERT_TRUE(crowd->setDestination(a, kBehind));
  crowd->update(kStep);
  ASSERT_TRUE(crowd->warp(a, {8, 0.5f, 4}));
  EXPECT_LT(flatDistance(crowd->position(a), {8, 0, 4}), 1e-3f);
  EXPECT_NEAR(crowd->position(a).y, 0, 0.15f) << "snapped down to the floor";
  EXPECT_EQ(crowd->velocity(a), Vec3{});

  Vec3 before = crowd->position(a);
  EXPECT_FALSE(crowd->warp(a, {80, 0, 0}));
  EXPECT_EQ(crowd->position(a), before);
  // About 8 m remain from the new place, less than 3 s of walking, and only the destination set
  // before the warp can lead there.
  EXPECT_TRUE(runUntilArrived(a, 10));
}

TEST_F(NavCrowdTest, SpeedAndAccelerationChangeAtRunTime) {
  // The lane at z = -8 is clear of the wall and 16 m long, so after one second the agent is still
  // walking straight at full speed.
  AgentHandle a = crowd->addAgent({-8, 0, -8});
  ASSERT_TRUE(crowd->setDestination(a, {8, 0, -8}));
  for (int i = 0; i < 60; ++i) crowd->update(kStep);
  EXPECT_NEAR(crowd->velocity(a).length(), 3.5f, 0.2f);

  ASSERT_TRUE(crowd->setSpeed(a, 1.0f));
  // Dropping from 3.5 to 1 m/s within 1/60 s takes 150 m/s², which this limit allows.
  ASSERT_TRUE(crowd->setAcceleration(a, 1000.0f));
  crowd->update(kStep);
  EXPECT_NEAR(crowd->velocity(a).length(), 1.0f, 0.05f) << "high acceleration brakes in one step";
  EXPECT_FALSE(crowd->setSpeed(a, -1));
  EXPECT_FALSE(crowd->setAcceleration(a, std::nanf("")));
  // The refused values must leave the last accepted speed in force.
  EXPECT_EQ(crowd->settings(a).speed, 1.0f);
}

TEST_F(NavCrowdTest, AgentsPassEachOtherWithoutOverlapping) {
  AgentHandle a = crowd->addAgent({-8, 0, -6});
  AgentHandle b = crowd->addAgent({8, 0, -6});
  ASSERT_TRUE(crowd->setDestination(a, {8, 0, -6}));
  ASSERT_TRUE(crowd->setDestination(b, {-8, 0, -6}));
  float closest = 1e9f;
  // Ten seconds, while 16 m at 3.5 m/s takes under five, which leaves time for stepping aside.
  for (int i = 0; i < 600; ++i) {
    crowd->update(kStep);
    closest = std::min(closest, flatDistance(crowd->position(a), crowd->position(b)));
  }
  EXPECT_GT(closest, 0.6f) << "radii 0.4 each: avoidance keeps them about 0.8 apart";
  EXPECT_EQ(crowd->status(a), AgentStatus::Arrived);
  EXPECT_EQ(crowd->status(b), AgentStatus::Arrived);
}

TEST_F(NavCrowdTest, AddingFailsSoftly) {
  NavCrowd small(*mesh, CrowdSettings{.maxAgents = 2});
  EXPECT_TRUE(small.addAgent(kFront).isValid());
  EXPECT_TRUE(small.addAgent(kBehind).isValid());
  // The point is on open floor, so only the limit of two agents can refuse it.
  EXPECT_FALSE(small.addAgent({5, 0, 5}).isValid());
  EXPECT_NE(small.lastError().find("full"), std::string::npos) << small.lastError();

  EXPECT_FALSE(crowd->addAgent({60, 0, 0}).isValid());
  EXPECT_NE(crowd->lastError().find("not near the mesh"), std::string::npos);
  EXPECT_FALSE(crowd->addAgent(kFront, AgentSettings{.radius = 5}).isValid());
  EXPECT_NE(crowd->lastError().find("radius"), std::string::npos);
  // A failed add must not leave a slot taken.
  EXPECT_EQ(crowd->agentCount(), 0);
}

}  // namespace
}  // namespace ovr::nav
