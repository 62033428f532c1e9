// The wave spawners creating the level's kill target of enemies at their pace
// from 3 seconds of game time on, and the one-shot grid spawner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/HealDamege.h"
#include "enemies/Spwn.h"
#include "flow/Scoar.h"
#include "tests/support/game_world.h"

namespace ovr::test {
namespace {

struct WaveCase {
  const char* name;
  int target;
  float pause;
  int framesBeforeLoad;  // game time already past when the level loads
  int spawners;          // 1, or 2 sharing the count
  int seconds;           // how long the level runs
  int expected;          // enemies created
  float firstAt;         // game time of the first creation; <0: none
};

void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class WaveSpawning : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveSpawning, CreatesTheTargetAtItsPaceThenStops) {
  const WaveCase& c = GetParam();
  GameWorld w(ENEMIES_CONTENT_DIR);
  w.load("empty");
  w.frames(c.framesBeforeLoad);
  w.load(c.spawners == 2 ? "two_waves" : "waves");
  Scoar::Scoer = c.target;
  w.component<Spwn>("Waves").time = c.pause;
  std::vector<float> created;
  for (int f = 0; f < c.seconds * 60; ++f) {
    const int before = Spwn::ContEnemis;
    w.frames(1);
    if (Spwn::ContEnemis > before) created.push_back(w.world->time().time);
    ASSERT_LE(Spwn::ContEnemis - before, c.spawners) << "at most one enemy a frame per spawner";
  }
  EXPECT_EQ(Spwn::ContEnemis, c.expected);
  EXPECT_EQ(w.countTagged("Enemy"), static_cast<size_t>(c.expected));
  if (c.firstAt < 0) {
    EXPECT_TRUE(created.empty());
    return;
  }
  ASSERT_FALSE(created.empty());
  EXPECT_NEAR(created.front(), c.firstAt, 1.5f / 60);
  // Spawners that share a count create on the same frames: one entry per frame.
  for (size_t i = 1; i < created.size(); ++i) {
    const float gap = created[i] - created[i - 1];
    EXPECT_GE(gap, c.pause - 1e-3f) << "creation " << i;
    EXPECT_LE(gap, c.pause + 2.5f / 60) << "creation " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WaveSpawning,
    ::testing::Values(
        // Running from 3 s, creating the frame after: then one every 2 s.
        WaveCase{"TenTwoSecondsApart", 10, 2, 0, 1, 30, 10, 3 + 1.0f / 60},
        WaveCase{"NoPauseOneEveryFrame", 10, 0, 0, 1, 5, 10, 3 + 1.0f / 60},
        WaveCase{"TargetZeroNeverStarts", 0, 0, 0, 1, 6, 0, -1},
        // Already past 3 s: running on the first frame, creating on the second.
        WaveCase{"LoadedLateStartsOnItsSecondFrame", 3, 1, 300, 1, 4, 3, 5 + 2.0f / 60},
        WaveCase{"TwoSpawnersShareTheCount", 6, 2, 0, 2, 20, 6, 3 + 1.0f / 60}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WaveSpawning, KillingDoesNotBringReplacements) {
  GameWorld w(ENEMIES_CONTENT_DIR);
  w.load("waves");
  Scoar::Scoer = 2;
  w.component<Spwn>("Waves").time = 0;
  w.frames(4 * 60);
  ASSERT_EQ(Spwn::ContEnemis, 2);
  std::vector<Object*> enemies;
  w.world->findAllWithTag("Enemy", enemies);
  for (Object* e : enemies) w.world->remove(*e);
  w.frames(120);
  EXPECT_EQ(Spwn::ContEnemis, 2);
  EXPECT_EQ(w.countTagged("Enemy"), 0u);
}

TEST(GridSpawner, FillsItsGridInnermostAlongZAsItsChildren) {
  GameWorld w(ENEMIES_CONTENT_DIR);
  w.load("waves");
  Scoar::Scoer = 0;
  w.frames(2);
  const Transform& grid = w.object("Grid").transform();
  const std::vector<Vec3> expected{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {5, 0, 0}, {5, 0, 5}, {5, 0, 10}};
  ASSERT_EQ(grid.childCount(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(distance(grid.child(i)->position(), expected[i]), 1e-4f) << "copy " << i;
}

// A medkit touched twice: the first touch folds it and takes its cross away,
// the second finds the cross gone and has nothing more to remove.
TEST(HealPickUp, ASecondTouchAfterItsCrossIsGoneRemovesNothingMore) {
  GameWorld w(ENEMIES_CONTENT_DIR);
  w.load("empty");
  Object& kit = w.world->createObject("Medkit");
  Object& cross = w.world->createObject("Cross", &kit);
  Object& player = w.world->createObject("Player");
  auto* heal = kit.addComponent<HealDamege>();
  auto* body = player.addComponent<SphereCollider>();
  heal->Bady = &cross;
  w.frames(1);
  heal->onTriggerEnter(*body);
  EXPECT_FLOAT_EQ(kit.transform().localScale().x, 0);
  w.frames(1);
  ASSERT_EQ(w.world->find("Medkit/Cross"), nullptr);
  ASSERT_EQ(heal->Bady.get(), nullptr);
  EXPECT_NO_THROW(heal->onTriggerEnter(*body));
  w.frames(1);
  EXPECT_NE(w.world->find("Medkit"), nullptr) << "the kit itself stays, folded";
}

}  // namespace
}  // namespace ovr::test
