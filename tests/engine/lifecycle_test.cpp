#include <gtest/gtest.h>

#include "tests/engine/test_components.h"

namespace ovr::test {
namespace {

// Comparing rfind at position 0 with 0 matches the prefix only at the start of a line.
std::vector<std::string> linesOf(const TestWorld& t, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : t.log.lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(Lifecycle, StepsRunInOrderAndComponentsInTheOrderTheyCameAlive) {
  TestWorld t("basic");
  // Alive at load, in file order; the inactive child is not alive yet.
  EXPECT_EQ(t.log.lines(), (std::vector<std::string>{"a alive", "b alive"}));
  // The frame lasts exactly one fixed step of 0.02 s, so physics runs once. A shorter frame might
  // run none.
  t.frames(1, 0.02f);
  EXPECT_EQ(t.log.lines(), (std::vector<std::string>{"a alive", "b alive", "a first", "b first", "a physics",
                                                     "b physics", "a frame", "b frame", "a after", "b after"}));
}

// Room a component will need when it comes alive is taken when its scene loads,
// whether or not its object is active then: every component is told once, in
// the file's order, before any comes alive, and never again.
TEST(Lifecycle, EveryComponentOfALoadedSceneIsToldOnceBeforeAnyComesAlive) {
  TestWorld t("loaded");
  EXPECT_EQ(t.log.lines(), (std::vector<std::string>{"a loaded", "off loaded", "b loaded", "a alive"}));
  Transform* off = t.world->find("A")->transform().find("Off");
  ASSERT_NE(off, nullptr);
  off->object().setActive(true);
  t.frames(1);
  EXPECT_EQ(t.count("off alive"), 1u);
  EXPECT_EQ(t.count("off loaded"), 1u) << "coming alive later does not load it again";
}

TEST(Lifecycle, PhysicsStepsFollowGameTimeAtTheFixedStep) {
  TestWorld t("basic");
  t.frames(50, 1.0f / 100);  // half a second at 100 fps: 25 steps of 0.02 s
  EXPECT_EQ(t.count("a physics"), 25u);
  EXPECT_EQ(t.count("a frame"), 50u);
  t.world->setTimeScale(0);
  t.frames(10);
  EXPECT_EQ(t.count("a physics"), 25u) << "a stopped clock runs no physics";
  EXPECT_EQ(t.count("a frame"), 60u);
}

TEST(Lifecycle, ActivatingAnObjectBringsItAliveThenFirstFrameNextFrame) {
  TestWorld t("basic");
  t.frames(1);
  // Hidden is reached through its parent's transform because it is still inactive, and the tag
  // lookup below does not find it in that state.
  Object* hidden = t.world->find("B")->transform().find("Hidden") ? &t.world->find("B")->transform().find("Hidden")->object() : nullptr;
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(t.world->findWithTag("Enemy"), nullptr) << "inactive objects are not found";
  hidden->setActive(true);
  EXPECT_TRUE(t.logged("h alive"));
  EXPECT_FALSE(t.logged("h first"));
  EXPECT_EQ(t.world->findWithTag("Enemy"), hidden);
  t.frames(1);
  EXPECT_TRUE(t.logged("h first"));
  // Deactivating the parent stops its steps; reactivating does not come alive twice.
  t.world->find("B")->setActive(false);
  // Counted after the deactivation, so the comparison covers only the frames that follow.
  size_t frames = t.count("b frame");
  t.frames(3);
  EXPECT_EQ(t.count("b frame"), frames);
  t.world->objects().front()->engine();  // the world still stands
  // B is inactive now, so it is picked out of the full object list by name.
  for (auto& o : t.world->objects())
    if (o->name() == "B") o->setActive(true);
  t.frames(1);
  EXPECT_EQ(t.count("b alive"), 1u);
  EXPECT_EQ(t.count("b frame"), frames + 1);
}

TEST(Lifecycle, ComponentAddedByCodeComesAliveAtOnce) {
  TestWorld t("basic");
  Object& o = t.world->createObject("New");
  auto* r = o.addComponent<Recorder>();
  EXPECT_EQ(r->classInfo()->name, "Recorder");
  EXPECT_EQ(linesOf(t, "r ").size(), 1u);  // "r alive"
  t.frames(1);
  EXPECT_TRUE(t.logged("r first"));
  EXPECT_TRUE(t.logged("r frame"));
}

TEST(Lifecycle, MissingReferenceWritesOneErrorAndSkipsOnlyThatStep) {
  TestWorld t("careless");
  t.frames(3);
  auto errors = linesOf(t, "ERROR");
  // Three frames still leave two lines, one for each field.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "ERROR: careless: Gun: Careless: field 'missing' is not set; step skipped");
  EXPECT_EQ(errors[1], "ERROR: careless: Gun: Careless: field 'points' has no element 2 (it has 1); step skipped");
  auto* c = t.world->find("Gun")->getComponent<Careless>();
  // The counter stays 0 because a step ends at the bad access and the code after it does not run.
  EXPECT_EQ(c->reached, 0);
}

}  // namespace
}  // namespace ovr::test
