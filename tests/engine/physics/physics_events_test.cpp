/*
 * Checks which contact and trigger events each side of a pair hears, how often and in what order.
 * EventLog components write each event as a line such as "Ball begin Wall", and the tests count
 * those lines and compare their places in the log. The later tests start from a scene where two
 * pairs already touch, then switch off or remove one party. There the rule is that a begun pair
 * ends once, and that an inactive or removed object hears nothing.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace ovr::test {
namespace {

TEST(PhysicsEvents, KinematicSphereMovedThroughKinematicCapsuleBeginsAndEndsOnceOnBoth) {
  PhysicsTestWorld t("pass_through");
  t.steps(12);
  for (const char* line : {"Bullet begin Pillar", "Bullet end Pillar", "Pillar begin Bullet", "Pillar end Bullet"})
    EXPECT_EQ(t.count(line), 1u) << line;
  // Counts alone would accept an end logged before its begin, so the order is checked for each
  // listener.
  EXPECT_LT(t.firstIndex("Bullet begin Pillar"), t.firstIndex("Bullet end Pillar"));
  EXPECT_LT(t.firstIndex("Pillar begin Bullet"), t.firstIndex("Pillar end Bullet"));
  // Each side sees the contact from its own end: the normal points at itself,
  // the velocity is its own minus the other's (one unit per 0.02 s step).
  const Contact& bullet = t.object("Bullet").getComponent<EventLog>()->lastBegin;
  const Contact& pillar = t.object("Pillar").getComponent<EventLog>()->lastBegin;
  EXPECT_EQ(bullet.collider, t.object("Bullet").getComponent<Collider>());
  EXPECT_EQ(bullet.other, t.object("Pillar").getComponent<Collider>());
  EXPECT_LT(bullet.normal.x, -0.9f);
  EXPECT_GT(pillar.normal.x, 0.9f);
  EXPECT_NEAR(bullet.relativeVelocity.x, 50.0f, 0.5f);
  EXPECT_NEAR(pillar.relativeVelocity.x, -50.0f, 0.5f);
  // The four lines counted above are the whole log, so a stray enter, stay, exit or repeated event
  // of either object would show here.
  EXPECT_TRUE(t.log.lines().size() == 4u) << "no trigger events and nothing else";
}

TEST(PhysicsEvents, SpherePassingThroughTriggerEntersStaysAndExitsOnce) {
  PhysicsTestWorld t("trigger_pass");
  t.steps(16);  // from x = -3 to x = 5 in half units
  for (const char* line : {"Zone enter Ball", "Zone exit Ball", "Ball enter Zone", "Ball exit Zone"})
    EXPECT_EQ(t.count(line), 1u) << line;
  // The ball overlaps the box (half width 1) while |x| < 1.5: a few steps, every one a stay.
  EXPECT_GE(t.count("Zone stay Ball"), 4u);
  // In half-unit steps the ball is strictly inside at x = -1, -0.5, 0, 0.5 and 1, which is five
  // steps. The bounds leave room for the first step being told as an enter and for the two
  // positions at exactly 1.5.
  EXPECT_LE(t.count("Zone stay Ball"), 7u);
  EXPECT_EQ(t.count("Ball stay Zone"), t.count("Zone stay Ball"));
  EXPECT_LT(t.firstIndex("Zone enter Ball"), t.firstIndex("Zone stay Ball"));
  // Together with the check above, this puts every stay between the enter and the exit.
  EXPECT_LT(t.lastIndex("Zone stay Ball"), t.firstIndex("Zone exit Ball"));
  EXPECT_EQ(t.count("Ball begin Zone"), 0u) << "a trigger makes no contact";
}

// One way for a touching pair to come apart without moving: which object is switched off, how, and
// the line each side should log.
struct SwitchOffCase {
  const char* name;
  const char* object;
  bool wholeObject;  // setActive(false) instead of switching off the collider
  const char* otherHears;
  const char* selfHears;  // null: an inactive object hears nothing
};

class SwitchOffWhileTouching : public ::testing::TestWithParam<SwitchOffCase> {};

TEST_P(SwitchOffWhileTouching, ReportsTheEndOnce) {
  const SwitchOffCase& c = GetParam();
  PhysicsTestWorld t("touching");
  // Lets both pairs begin before anything is switched off; the assertions stop the test if they
  // have not, as an end would then mean nothing.
  t.steps(3);
  ASSERT_EQ(t.count("Ball begin Wall"), 1u);
  ASSERT_EQ(t.count("Zone enter Visitor"), 1u);
  Object& o = t.object(c.object);
  if (c.wholeObject) o.setActive(false);
  else o.getComponent<Collider>()->setColliderEnabled(false);
  t.steps(5);
  EXPECT_EQ(t.count(c.otherHears), 1u);
  // In the cases with null, the switched-off side's line is still held to at most one by the loop
  // below.
  if (c.selfHears) {
    EXPECT_EQ(t.count(c.selfHears), 1u);
  }
  // Nothing else touches afterwards: each pair began once and ended once at most.
  for (const char* line : {"Ball end Wall", "Wall end Ball", "Zone exit Visitor", "Visitor exit Zone"})
    EXPECT_LE(t.count(line), 1u) << line;
  // Still one each: the five steps after the switch must not start either pair anew.
  EXPECT_EQ(t.count("Ball begin Wall"), 1u);
  EXPECT_EQ(t.count("Zone enter Visitor"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchOffWhileTouching,
    ::testing::Values(SwitchOffCase{"BallCollider", "Ball", false, "Wall end Ball", "Ball end Wall"},
                      SwitchOffCase{"WallCollider", "Wall", false, "Ball end Wall", "Wall end Ball"},
                      SwitchOffCase{"InactiveBall", "Ball", true, "Wall end Ball", nullptr},
                      SwitchOffCase{"TriggerCollider", "Zone", false, "Visitor exit Zone", "Zone exit Visitor"},
                      SwitchOffCase{"InactiveVisitor", "Visitor", true, "Zone exit Visitor", nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

// Two begins and one end show that the pair was forgotten at the switch-off and counted as new
// afterwards, while the second contact is still going on.
TEST(PhysicsEvents, SwitchedBackOnTouchingAgainBeginsAgain) {
  PhysicsTestWorld t("touching");
  t.steps(2);
  auto* ball = t.object("Ball").getComponent<Collider>();
  ball->setColliderEnabled(false);
  t.steps(2);
  ball->setColliderEnabled(true);
  t.steps(2);
  EXPECT_EQ(t.count("Ball begin Wall"), 2u);
  EXPECT_EQ(t.count("Ball end Wall"), 1u);
}

struct RemovalCase {
  const char* removed;
  const char* otherHears;
  // Ends in a space, so that it matches a whole label and not the start of a longer one.
  const char* removedLabel;  // lines the removed one would have written start with this
};

class RemovalWhileTouching : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalWhileTouching, TheOtherHearsTheEndAndTheRemovedOneNothing) {
  const RemovalCase& c = GetParam();
  PhysicsTestWorld t("touching");
  t.steps(3);
  t.world->remove(t.object(c.removed));
  t.steps(1);  // the removal happens at the end of this frame
  // Checked before any further step, because the surviving pair may go on logging stays and the
  // end would no longer be the last line.
  ASSERT_EQ(t.log.lines().back(), c.otherHears) << "the end comes with the removal";
  size_t removedAt = t.log.lines().size();
  t.steps(3);
  EXPECT_EQ(t.count(c.otherHears), 1u);
  // Goes only through lines written after the removal. New lines are allowed, for example stays of
  // Zone and Visitor after Ball is removed, as long as none names the removed object.
  for (size_t i = removedAt; i < t.log.lines().size(); ++i) {
    const std::string& line = t.log.lines()[i];
    // rfind with position 0 can match only at the start of the line, so this asks whether the
    // removed object was the one speaking.
    EXPECT_NE(line.rfind(c.removedLabel, 0), 0u) << "the removed object heard: " << line;
    EXPECT_EQ(line.find(c.removed), std::string::npos) << "nobody hears of it again: " << line;
  }
  EXPECT_EQ(t.world->find(c.removed), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalWhileTouching,
                         ::testing::Values(RemovalCase{"Visitor", "Zone exit Visitor", "Visitor "},
                                           RemovalCase{"Zone", "Visitor exit Zone", "Zone "},
                                           RemovalCase{"Ball", "Wall end Ball", "Ball "}),
                         [](const auto& p) { return std::string(p.param.removed); });

TEST(PhysicsEvents, RemovingBothPartiesTogetherTellsNeither) {
  PhysicsTestWorld t("touching");
  t.steps(3);
  // Both removals are asked for before the next frame, so by the time the pair ends there is no
  // listener left on either side.
  t.world->remove(t.object("Zone"));
  t.world->remove(t.object("Visitor"));
  t.steps(2);
  EXPECT_EQ(t.count("Zone exit Visitor") + t.count("Visitor exit Zone"), 0u);
}

}  // namespace
}  // namespace ovr::test
