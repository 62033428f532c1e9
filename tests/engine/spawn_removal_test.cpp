#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/engine/test_components.h"

namespace ovr::test {
namespace {

TEST(Spawn, CopiesTheHierarchyAndRemapsReferencesInsideIt) {
  TestWorld t("basic");
  Linker* links = t.world->find("Links")->getComponent<Linker>();
  ASSERT_TRUE(links->bullet);
  const Object& original = *links->bullet;
  EXPECT_FALSE(original.activeInHierarchy()) << "templates never run";

  // This form takes a world position and rotation; the one further down takes a parent instead.
  Object* copy = t.world->spawn(original, {1, 2, 3}, Quat::euler(0, 90, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(t.logged("bullet alive"));
  EXPECT_EQ(copy->tag(), "Bullet");
  Linker* l = copy->getComponent<Linker>();
  Object* tip = &copy->transform().find("Tip")->object();
  EXPECT_EQ(l->target.get(), tip) << "a reference into the template points into the copy";
  ASSERT_EQ(l->points.size(), 2u);
  EXPECT_EQ(l->points[0].get(), copy);
  EXPECT_EQ(l->points[1].get(), tip);
  // The tip sits one unit ahead of the bullet, and ahead is +x after a 90 degree yaw.
  Vec3 p = tip->transform().position();
  // The tip's offset of (0, 0, 1) turns into (1, 0, 0), so from (1, 2, 3) it lands on (2, 2, 3).
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  EXPECT_EQ(t.world->activeTagCounts()["Bullet"], 1);

  // A copy as a child keeps its local pose under the parent.
  Object* child = t.world->spawn(original, t.world->find("A"));
  EXPECT_EQ(child->parent(), t.world->find("A"));
}

TEST(Spawn, ObjectsSpawnedDuringAFrameStartOnTheNext) {
  TestWorld t("basic");
  Object* tmpl = t.world->templateObject("bullet");
  ASSERT_NE(tmpl, nullptr);
  // An unknown name gives null and a log line, not an exception.
  EXPECT_EQ(t.world->templateObject("nope"), nullptr);
  EXPECT_TRUE(t.logged("SCENE: unknown template 'nope'"));
  t.world->spawn(*tmpl, {}, {});
  // The component's first frame does not happen inside spawn; it waits for the next step of the
  // world.
  EXPECT_FALSE(t.logged("bullet first"));
  t.frames(1);
  EXPECT_TRUE(t.logged("bullet first"));
}

// A removed copy of a template is kept whole and built again for the next
// copy, which must be as new as a fresh one; a copy that changed its shape in
// its life is not reused.
TEST(Spawn, ARemovedCopyComesBackAsNewAsAFreshOne) {
  TestWorld t("basic");
  Object* tmpl = t.world->templateObject("bullet");
  Object* first = t.world->spawn(*tmpl, {5, 0, 0}, {});
  t.frames(1);
  // The address is kept as a number because the object is removed before the comparison, and just
  // its place in memory matters then.
  const auto firstAddress = reinterpret_cast<std::uintptr_t>(first);
  Linker* l = first->getComponent<Linker>();
  // The count, the points, the tag and the tip's position are all altered, so that anything
  // carried over to the next copy shows up in the checks below.
  l->count = 7;
  l->points.clear();
  first->setTag("Changed");
  first->transform().find("Tip")->setLocalPosition({3, 3, 3});
  Ref<Object> oldObject = first;
  Ref<Linker> oldLinker = l;
  t.world->remove(*first);
  t.frames(1);
  EXPECT_FALSE(oldObject);
  // The first copy has already logged these lines, so the later checks compare with the counts so
  // far and expect one more of each.
  const size_t alive = t.count("bullet alive"), started = t.count("bullet first");

  Object* second = t.world->spawn(*tmpl, {1, 0, 0}, {});
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second), firstAddress) << "the removed copy is built again";
  EXPECT_FALSE(oldObject) << "handles to the removed copy stay empty";
  EXPECT_FALSE(oldLinker);
  EXPECT_EQ(second->tag(), "Bullet");
  EXPECT_EQ(t.world->activeTagCounts()["Changed"], 0);
  Linker* again = second->getComponent<Linker>();
  EXPECT_EQ(again->count, 0);
  Object* tip = &second->transform().find("Tip")->object();
  EXPECT_EQ(again->target.get(), tip);
  ASSERT_EQ(again->points.size(), 2u);
  EXPECT_EQ(again->points[0].get(), second);
  EXPECT_EQ(again->points[1].get(), tip);
  // Without a rotation the tip lies one unit along z from (1, 0, 0), at (1, 0, 1); its moved
  // position is forgotten.
  EXPECT_NEAR(tip->transform().position().x, 1, 1e-5);
  EXPECT_NEAR(tip->transform().position().z, 1, 1e-5);
  EXPECT_EQ(t.count("bullet alive"), alive + 1);
  t.frames(1);
  EXPECT_EQ(t.count("bullet first"), started + 1) << "it has a first frame again";

  // The added component makes this copy differ from its template, so reusing it would give the
  // third copy one component too many.
  second->addComponent<Recorder>();
  t.world->remove(*second);
  t.frames(1);
  Object* third = t.world->spawn(*tmpl, {}, {});
  EXPECT_EQ(third->components().size(), tmpl->components().size()) << "the copy that gained a component is not reused";
}

// A copy that was itself revived is kept again at its removal: every later
// generation reuses the same object, not only every second one.
TEST(Spawn, ARevivedCopyIsKeptAgainWhenRemoved) {
  TestWorld t("basic");
  Object* tmpl = t.world->templateObject("bullet");
  Object* first = t.world->spawn(*tmpl, {}, {});
  const auto address = reinterpret_cast<std::uintptr_t>(first);
  for (int generation = 1; generation <= 3; ++generation) {
    SCOPED_TRACE("generation " + std::to_string(generation));
    Object* live = t.world->findWithTag("Bullet");
    ASSERT_NE(live, nullptr);
    t.world->remove(*live);
    t.frames(1);
    Object* next = t.world->spawn(*tmpl, {}, {});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(next), address);
  }
}

// Copies built ahead come out as fresh copies: alive on their spawn, with the
// references among their objects pointing into themselves, each a copy of its own.
TEST(Spawn, CopiesBuiltAheadSpawnAsFreshOnes) {
  TestWorld t("basic");
  Object* tmpl = t.world->templateObject("bullet");
  t.world->prepareCopies(*tmpl, 2);
  t.world->prepareCopies(*tmpl, 2);  // already two ready: none more
  EXPECT_EQ(t.count("bullet alive"), 0u) << "a copy built ahead is not alive";
  EXPECT_EQ(t.world->activeTagCounts()["Bullet"], 0);
  Object* copies[3];
  for (int i = 0; i < 3; ++i) copies[i] = t.world->spawn(*tmpl, {float(i), 0, 0}, {});
  EXPECT_EQ(t.count("bullet alive"), 3u);
  EXPECT_EQ(t.world->activeTagCounts()["Bullet"], 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("copy " + std::to_string(i));
    Linker* l = copies[i]->getComponent<Linker>();
    ASSERT_NE(l, nullptr);
    Object* tip = &copies[i]->transform().find("Tip")->object();
    EXPECT_EQ(l->target.get(), tip);
    ASSERT_EQ(l->points.size(), 2u);
    EXPECT_EQ(l->points[0].get(), copies[i]);
    EXPECT_EQ(l->points[1].get(), tip);
    // The tip one unit ahead of where this copy was spawned.
    EXPECT_NEAR(tip->transform().position().x, i, 1e-5);
    EXPECT_NEAR(tip->transform().position().z, 1, 1e-5);
  }
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_NE(copies[1], copies[2]);
  t.frames(1);
  EXPECT_EQ(t.count("bullet first"), 3u);
}

struct RemovalCase {
  const char* name;
  std::vector<float> delays;  // removal requests, in order, at frame 0
  int framesUntilGone;        // at 10 frames a second
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class Removal : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, HappensAtTheEarliestRequestAndNeverLater) {
  TestWorld t("basic");
  Object* a = t.world->find("A");
  Ref<Object> ref(a);
  // The requests are all made before the first frame, so just their order and delays differ
  // between cases.
  for (float d : GetParam().delays) t.world->remove(*a, d);
  EXPECT_TRUE(a->removalPending());
  int frames = 0;
  // The cap of 100 frames keeps a removal that never comes from hanging the test.
  while (ref && frames < 100) {
    t.frames(1, 0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, GetParam().framesUntilGone);
  EXPECT_FALSE(ref) << "references to a removed object read as none";
  EXPECT_EQ(t.world->findWithTag("Player"), nullptr);
}

// At 0.1 s a frame, 0.5 s takes 5 frames and 4 s takes 40. A zero delay still needs one frame.
// With 0.3 and 2.0 the answer is 3 in either order, since the shortest delay decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    ::testing::Values(RemovalCase{"EndOfFrame", {0}, 1}, RemovalCase{"AfterDelay", {0.5f}, 5},
                      RemovalCase{"LaterRequestIgnored", {0.3f, 2.0f}, 3},
                      RemovalCase{"EarlierRequestWins", {2.0f, 0.3f}, 3}, RemovalCase{"RepeatedEveryFrame", {4, 4, 4}, 40}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Removal, RemovingAParentTakesItsChildrenAndTheirSteps) {
  TestWorld t("basic");
  Object* b = t.world->find("B");
  // The child is held by reference, so its removal can be seen after the parent is gone.
  Ref<Object> hidden(&b->transform().find("Hidden")->object());
  t.frames(1);
  t.world->remove(*b);
  t.frames(1);
  EXPECT_FALSE(hidden);
  // The count is taken once B is gone; two more frames must not add to it.
  size_t frames = t.count("b frame");
  t.frames(2);
  EXPECT_EQ(t.count("b frame"), frames);
}

}  // namespace
}  // namespace ovr::test
