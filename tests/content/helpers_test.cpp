// The helpers of the level arrangements seen doing their job for a player who
// touches nothing: the automatic turrets and the laser towers kill, and the
// computer cars keep driving round their roads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// Level n played from its own stored key, as if the one before had been won.
RunResult idleLevel(int n, const std::string& classes, const std::string& script) {
  std::string unlock = n > 1 ? "store int LevelF" + std::to_string(n - 1) + " 1\n" : "";
  return runOverrun({GAME_CONTENT_DIR, "--state - --seed 1 --scene Scene3 --level " + std::to_string(n) +
                                           " --state-components " + classes},
                    unlock + script);
}

struct HelperLevel {
  int level;
  const char* helper;  // what stands in the arrangement, for the failure message
};

// Each of these levels places turrets or a laser tower and no other killer:
// every kill of an idle player is theirs. Against a crowd that outnumbers them
// they must take at least a quarter of the enemies they meet in 40 s (the ones
// killed and the ones still standing).
TEST(LevelHelpers, TurretsAndLaserTowersKillAQuarterOfTheCrowdForAnIdlePlayer) {
  const HelperLevel cases[] = {{3, "two turrets"}, {4, "a laser tower"}, {6, "two turrets"}, {7, "a laser tower"}};
  for (const HelperLevel& c : cases) {
    RunResult r = idleLevel(c.level, "HealthEnemeis", "wait-seconds 40\n");
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
    json s = r.state();
    const int kills = s["globals"]["Scoar.m_Score"].get<int>();
    const int standing = static_cast<int>(s["components"]["HealthEnemeis"].size());
    EXPECT_GE(kills * 4, kills + standing)
        << "level " << c.level << " (" << c.helper << "): " << kills << " kills, " << standing << " standing";
    EXPECT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500 + 100 * kills)
        << "level " << c.level << ": each of the helpers' kills pays as the player's do";
  }
}

// The road levels: every computer car that drives a waypoint loop keeps going
// round it. Its way is sampled each second; the way over any ten seconds of the
// minute (a sum of straight steps, so never more than it drove) is 20 m at least.
class RoadLevel : public testing::TestWithParam<int> {};

TEST_P(RoadLevel, EveryTrafficCarDrivesTwentyMetresInEveryTenSecondsOfAMinute) {
  const int n = GetParam();
  std::vector<std::string> states;
  // The arrangement shows from the level's second frame.
  std::string script = "wait 2\n";
  for (int s = 0; s <= 60; ++s) {
    states.push_back(testFile("_" + std::to_string(n) + "_" + std::to_string(s) + ".json"));
    script += "state " + states.back() + "\nwait-seconds 1\n";
  }
  RunResult r = idleLevel(n, "CarEngine", script);
  ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
  // Each car's position, second by second.
  std::map<std::string, std::vector<json>> way;
  for (const std::string& f : states) {
    const json s = readState(f);
    for (const json& car : s["components"]["CarEngine"]) way[car["path"]].push_back(car["position"]);
  }
  ASSERT_GE(way.size(), 2u) << "level " << n << " has its traffic";
  for (const auto& [car, at] : way) {
    ASSERT_EQ(at.size(), states.size()) << car << " was on the road the whole minute";
    std::vector<float> step;
    for (size_t i = 1; i < at.size(); ++i) {
      float d = 0;
      for (int k = 0; k < 3; ++k) d += std::pow(at[i][k].get<float>() - at[i - 1][k].get<float>(), 2.0f);
      step.push_back(std::sqrt(d));
      // A car thrown off the road would cover far more than it can drive.
      EXPECT_LT(step.back(), 12.0f) << car << " in second " << i << " of level " << n;
    }
    for (size_t from = 0; from + 10 <= step.size(); ++from) {
      float metres = 0;
      for (size_t i = from; i < from + 10; ++i) metres += step[i];
      EXPECT_GE(metres, 20.0f) << car << " from second " << from << " to " << from + 10 << " of level " << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LevelsOneToFive, RoadLevel, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace ovr::test
