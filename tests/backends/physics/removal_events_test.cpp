// A collider switched off or destroyed while touching ends its pairs once, at
// the next step, and stale handles are ignored.
#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

enum class Removal { Disable, Destroy };
// The last two flags pick the kind of pair and which half of it goes, so the eight cases cover
// each combination with both ways of removal.
struct RemovalCase {
  const char* name;
  Removal removal;
  bool trigger;
  bool removeTheBody;  // else the static partner goes
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemovalTest : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, EndsOnceAtTheNextStep) {
  const RemovalCase& c = GetParam();
  // The sphere below spans x = 0 to 1, inside this box of half extent 1, so the two overlap from
  // the first step without any motion.
  ColliderDesc partnerDesc = staticBox({}, {1, 1, 1});
  partnerDesc.trigger = c.trigger;
  partnerDesc.userData = 5;
  const ColliderId partner = world.createCollider(partnerDesc);
  ColliderDesc bodyDesc = kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0});
  bodyDesc.userData = 9;
  const ColliderId body = world.createCollider(bodyDesc);
  EventTally before;
  stepFor(3, &before);
  // Only one of the two counts can apply to a case, so the sum serves both kinds of pair. It must
  // be 1 after three steps, as a lasting pair does not begin again.
  ASSERT_EQ(before.begins + before.enters, 1);

  // Nothing moves from here on, so the removal is the only reason for the pair to end.
  const ColliderId gone = c.removeTheBody ? body : partner;
  if (c.removal == Removal::Destroy) world.destroyCollider(gone);
  else world.setEnabled(gone, false);

  world.step();
  // The checks on `e` all come before the next stepFor, because further steps change what the
  // world reports.
  const StepEvents& e = world.events();
  if (c.trigger) {
    ASSERT_EQ(e.triggerExit.size(), 1u);
    EXPECT_EQ(e.triggerExit[0].trigger, partner);
    EXPECT_EQ(e.triggerExit[0].other, body);
    // User data must still arrive in the Destroy cases, where one of the two colliders no longer
    // exists when the event is read.
    EXPECT_EQ(e.triggerExit[0].triggerUserData, 5u);
    EXPECT_EQ(e.triggerExit[0].otherUserData, 9u);
    // The step that reports the exit must not also report a stay.
    EXPECT_TRUE(e.triggerStay.empty());
  } else {
    ASSERT_EQ(e.contactEnd.size(), 1u);
    // The partner was created first and is expected as `a`, with the body as `b`, whichever of
    // them was removed.
    EXPECT_EQ(e.contactEnd[0].a, partner);
    EXPECT_EQ(e.contactEnd[0].b, body);
    EXPECT_EQ(e.contactEnd[0].userDataB, 9u);
  }
  // A fresh tally leaves out the step that ended the pair. The counts cannot be negative, so a
  // zero sum means that each one is zero.
  EventTally after;
  stepFor(3, &after);
  EXPECT_EQ(after.begins + after.ends + after.enters + after.stays + after.exits, 0);
  // Disabling keeps the handle valid so the collider can be switched on again, while destroying
  // makes it invalid.
  EXPECT_EQ(world.isValid(gone), c.removal == Removal::Disable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalTest,
    ::testing::Values(RemovalCase{"DisableBodyContact", Removal::Disable, false, true},
                      RemovalCase{"DestroyBodyContact", Removal::Destroy, false, true},
                      RemovalCase{"DisableStaticContact", Removal::Disable, false, false},
                      RemovalCase{"DestroyStaticContact", Removal::Destroy, false, false},
                      RemovalCase{"DisableBodyInTrigger", Removal::Disable, true, true},
                      RemovalCase{"DestroyBodyInTrigger", Removal::Destroy, true, true},
                      RemovalCase{"DisableTrigger", Removal::Disable, true, false},
                      RemovalCase{"DestroyTrigger", Removal::Destroy, true, false}),
    caseName<RemovalCase>);

// The first two steps give one enter and two stays, the two while disabled give one exit, and the
// last two give another enter and two stays. That makes 4 stays, because the entering step counts
// as a stay as well.
TEST_F(PhysicsTest, SwitchedBackOnWhileStillOverlappingBeginsAgain) {
  world.createCollider(asTrigger(staticBox({}, {1, 1, 1})));
  const ColliderId body = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  EventTally tally;
  stepFor(2, &tally);
  world.setEnabled(body, false);
  stepFor(2, &tally);
  world.setEnabled(body, true);
  stepFor(2, &tally);
  EXPECT_EQ(tally.enters, 2);
  EXPECT_EQ(tally.exits, 1);
  EXPECT_EQ(tally.stays, 4);
}

// Destroying and creating with no step between leaves the same slot index and the same overlap at
// the next step. If pairs were matched by index alone, the old pair would seem to go on and
// neither event would appear.
TEST_F(PhysicsTest, ReusedSlotIsANewPair) {
  const ColliderId partner = world.createCollider(staticBox({}, {1, 1, 1}));
  const ColliderId first = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  world.step();
  world.destroyCollider(first);
  const ColliderId second = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  // The test proves nothing unless the slot is really reused, so it stops here if it is not.
  ASSERT_EQ(second.index, first.index);
  world.step();
  const StepEvents& e = world.events();
  ASSERT_EQ(e.contactEnd.size(), 1u);
  ASSERT_EQ(e.contactBegin.size(), 1u);
  EXPECT_EQ(e.contactEnd[0].b, first);
  EXPECT_EQ(e.contactBegin[0].a, partner);
  EXPECT_EQ(e.contactBegin[0].b, second);
}

TEST_F(PhysicsTest, TurningIntoATriggerEndsTheContactAndEnters) {
  const ColliderId box = world.createCollider(staticBox({}, {1, 1, 1}));
  world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  world.step();
  ASSERT_EQ(world.events().contactBegin.size(), 1u);
  // The shapes stay where they are, so the change of kind alone must close the contact and open a
  // trigger pair, with both reported in the same step.
  world.setTrigger(box, true);
  world.step();
  EXPECT_EQ(world.events().contactEnd.size(), 1u);
  EXPECT_EQ(world.events().triggerEnter.size(), 1u);
  EXPECT_EQ(world.events().triggerStay.size(), 1u);
  EXPECT_EQ(world.events().triggerEnter[0].trigger, box);
}

TEST_F(PhysicsTest, MovingToALayerThatDoesNotCollideEndsTheContact) {
  // Both colliders start on layer 0, so this setting has no effect on them until the sphere moves
  // to layer 4.
  world.setLayersCollide(0, 4, false);
  world.createCollider(staticBox({}, {1, 1, 1}));
  const ColliderId sphere = world.createCollider(kinematic(ShapeDesc::sphere(0.5f), {0.5f, 0, 0}));
  world.step();
  ASSERT_EQ(world.events().contactBegin.size(), 1u);
  world.setLayer(sphere, 4);
  world.step();
  EXPECT_EQ(world.events().contactEnd.size(), 1u);
  EXPECT_EQ(world.layer(sphere), 4);
}

TEST_F(PhysicsTest, StaleHandleIsIgnoredAndNamed) {
  const ColliderId old = world.createCollider(staticBox({}, {1, 1, 1}));
  world.destroyCollider(old);
  const ColliderId reused = world.createCollider(staticBox({3, 0, 0}, {1, 1, 1}));
  ASSERT_EQ(reused.index, old.index);
  EXPECT_NE(reused.generation, old.generation);
  EXPECT_FALSE(world.isValid(old));

  // Clearing first makes the later count exact: setPose, destroyCollider and pose each log one
  // line for the stale handle, while isValid and the calls on the live handle log none.
  log.lines.clear();
  world.setPose(old, {{100, 0, 0}, {}});
  world.destroyCollider(old);
  // The new collider sits in the same slot, so a check on the index alone would have moved it to x
  // = 100 and then destroyed it.
  EXPECT_EQ(world.pose(reused).position, Vec3(3, 0, 0));
  EXPECT_TRUE(world.isValid(reused));
  // Reading through a stale handle gives a zero position instead of the reused slot's pose.
  EXPECT_EQ(world.pose(old).position, Vec3());
  ASSERT_EQ(log.lines.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(log.lines[0].rfind("PHYSICS: ", 0), 0u);
  EXPECT_NE(log.lines[0].find("stale"), std::string::npos);
  EXPECT_NE(log.lines[0].find("setPose"), std::string::npos);
  EXPECT_TRUE(world.isValid(ColliderId{}) == false);
}

}  // namespace
}  // namespace ovr::physics::testing
