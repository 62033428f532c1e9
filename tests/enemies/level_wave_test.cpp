// A level's own wave: its count of enemies at its pace from its start, each at
// the wave's health, all of them part of the level's shared kill target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/HealthEnemeis.h"
#include "enemies/LevelWave.h"
#include "enemies/Spwn.h"
#include "flow/Scoar.h"
#include "tests/support/game_world.h"

namespace ovr::test {
namespace {

struct LevelWaveCase {
  const char* name;
  int target;        // the level's kill target, shared with the group's spawner
  int count;         // the wave's own count
  float health;      // the wave's health; 0 keeps the level's (30 in the fixture)
  int expectedWave;  // created by the wave in 10 s
  int expectedAll;   // created by the wave and the group's spawner together
  float expectedHealth;
};

void PrintTo(const LevelWaveCase& c, std::ostream* os) { *os << c.name; }

class LevelWaveSpawning : public ::testing::TestWithParam<LevelWaveCase> {};

// The fixture's wave makes brutes one second apart from 3 s, the group's
// spawner walkers two seconds apart from its first frame after 3 s.
TEST_P(LevelWaveSpawning, MakesItsCountAtItsHealthWithinTheSharedTarget) {
  const LevelWaveCase& c = GetParam();
  GameWorld w(ENEMIES_CONTENT_DIR);
  w.load("level_wave");
  Scoar::Scoer = c.target;
  auto& wave = w.component<LevelWave>("Wave");
  wave.count = c.count;
  wave.health = c.health;
  std::vector<float> made;
  for (int f = 0; f < 10 * 60; ++f) {
    const int before = wave.created();
    w.frames(1);
    if (wave.created() > before) made.push_back(w.world->time().time);
  }
  EXPECT_EQ(wave.created(), c.expectedWave);
  EXPECT_EQ(Spwn::ContEnemis, c.expectedAll);
  EXPECT_EQ(w.countTagged("Enemy"), static_cast<size_t>(c.expectedAll));
  if (!made.empty()) {
    EXPECT_NEAR(made.front(), 3, 1.5f / 60);
  }
  for (size_t i = 1; i < made.size(); ++i) EXPECT_NEAR(made[i] - made[i - 1], 1, 1.5f / 60) << "creation " << i;

  std::vector<Object*> enemies;
  w.world->findAllWithTag("Enemy", enemies);
  int brutes = 0;
  for (Object* e : enemies) {
    auto* h = e->getComponent<HealthEnemeis>();
    ASSERT_NE(h, nullptr);
    if (e->name().find("Brute") == std::string::npos) {
      EXPECT_FLOAT_EQ(h->health, 30) << "the group's walkers keep the level's health";
      continue;
    }
    ++brutes;
    EXPECT_FLOAT_EQ(h->health, c.expectedHealth) << e->name();
    if (c.health > 0) {
      EXPECT_FLOAT_EQ(h->MaxHeath, c.health) << "its bar starts full";
    }
  }
  EXPECT_EQ(brutes, c.expectedWave);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, LevelWaveSpawning,
    ::testing::Values(
        // Brutes at 3, 4, 5 and 6 s; walkers at 3, 5, 7 and 9 s.
        LevelWaveCase{"FourAtTheirOwnHealth", 20, 4, 150, 4, 8, 150},
        // A brute at 3 s and a walker, a brute at 4 s: the target of 3 is made, and both stop.
        LevelWaveCase{"StopsWhereTheSharedTargetIsMade", 3, 10, 150, 2, 3, 150},
        LevelWaveCase{"NoHealthOfItsOwnKeepsTheLevels", 20, 2, 0, 2, 6, 30},
        LevelWaveCase{"ACountOfNoneMakesNone", 20, 0, 150, 0, 4, 150}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
