/*
 * Checks coroutines and repeating timers that belong to a component and advance with the world's
 * frames. Each test starts one on the Recorder of object A, steps the world by a chosen time, and
 * compares a counter or the log.
 */
#include <gtest/gtest.h>

#include "tests/engine/test_components.h"

namespace ovr::test {
namespace {

// Never returns by itself; it stops when the world drops it along with its owner.
Routine countFrames(Engine& e, int* steps) {
  for (;;) {
    ++*steps;
    e.log().line("step " + std::to_string(*steps));
    co_await NextFrame{};
  }
}

Routine waitThenSay(Engine& e) {
  e.log().line("before wait");
  co_await WaitSeconds{0.5f};
  e.log().line("after wait");
}

TEST(Routines, FirstStepRunsAtOnceThenOncePerFrame) {
  TestWorld t("basic");
  auto* owner = t.world->find("A")->getComponent<Recorder>();
  int steps = 0;
  t.world->startRoutine(*owner, countFrames(*t.world, &steps));
  EXPECT_EQ(steps, 1);
  t.frames(3);
  EXPECT_EQ(steps, 4);
  // Paused while its owner is inactive, gone with its owner.
  t.world->find("A")->setActive(false);
  t.frames(2);
  EXPECT_EQ(steps, 4);
  for (auto& o : t.world->objects())
    if (o->name() == "A") {
      o->setActive(true);
      t.frames(1);
      EXPECT_EQ(steps, 5);
      t.world->remove(*o);
    }
  // The first of these frames still runs the step, giving 6, and carries out the removal; the
  // other two add nothing.
  t.frames(3);
  EXPECT_EQ(steps, 6) << "the frame of the removal still runs it";
}

TEST(Routines, WaitCountsGameSeconds) {
  TestWorld t("basic");
  auto* owner = t.world->find("A")->getComponent<Recorder>();
  t.world->startRoutine(*owner, waitThenSay(*t.world));
  EXPECT_TRUE(t.logged("before wait"));
  // Four steps reach 0.4 s, short of the 0.5 s wait; the fifth reaches it.
  t.frames(4, 0.1f);
  EXPECT_FALSE(t.logged("after wait"));
  t.frames(1, 0.1f);
  EXPECT_TRUE(t.logged("after wait"));
}

TEST(Timers, RepeatAtOnceThenEveryPeriod) {
  TestWorld t("basic");
  auto* owner = t.world->find("A")->getComponent<Recorder>();
  int runs = 0;
  t.world->repeat(*owner, 0, 0.5f, [&] { ++runs; });
  t.frames(1, 0.1f);
  EXPECT_EQ(runs, 1);
  t.frames(10, 0.1f);  // game time 1.1 s: runs at 0.1, 0.6, 1.1
  EXPECT_EQ(runs, 3);
  t.world->cancelRepeats(*owner);
  t.frames(10, 0.1f);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace ovr::test
