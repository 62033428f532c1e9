// Level 1 played through the real scenes headless: from the opening scene to
// the level, the fire button held until the level is won through the whole
// chain (bullets, contacts, health bars, deaths), and a level left unfought
// until the zombies overrun the player.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// Runs the whole game program on short text scripts and judges each run by the JSON state it
// dumps, mid-run into files and at the end through the run result. The scripts click, wait, call
// the fire control and set globals, so the checks see what a player's actions lead to. A check on
// the screen looks for an object's path in the "ui" list of a dump. Each test first requires exit
// status 0, since the dumps mean little after a run that failed.
bool shows(const nlohmann::json& state, const std::string& path) {
  for (const auto& e : state["ui"])
    if (e["path"] == path) return true;
  return false;
}

TEST(LevelPlay, HoldingFireFromAFreshStoreWinsLevelOne) {
  const std::string inMenu = testFile("_menu.json"), inLevel = testFile("_level.json");
  // The script calls fierStar once and has no matching stop, so the fire stays held for the whole
  // 60 seconds.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state -"},
                           "wait 5\nclick Play\nwait 120\nstate " + inMenu + "\nclick 1\nwait 120\nstate " + inLevel +
                               "\ncall buttenFier.fierStar\nwait-seconds 60\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(readState(inMenu)["scene"], "Scene");
  auto level = readState(inLevel);
  EXPECT_EQ(level["scene"], "Scene3");
  // The score must still be zero on entering the level, so that the kills counted at the end all
  // come from this run.
  EXPECT_EQ(level["globals"]["Scoar.m_Score"], 0);
  auto s = r.state();
  const int kills = s["globals"]["Scoar.m_Score"];
  const int target = s["globals"]["Scoar.Scoer"];
  EXPECT_EQ(target, 15);
  EXPECT_GE(kills, target);
  // Kills may pass the target of 15, so the sum follows the real count: 15 kills give 500 + 1500 =
  // 2000, and 16 give 2100.
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500 + 100.0f * kills) << "100 a kill, paid once";
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), s["globals"]["Cash.CashF"].get<float>());
  EXPECT_EQ(s["store"]["LevelF1"], 1);
  EXPECT_TRUE(shows(s, "Canvas/FinishPanel"));
  EXPECT_FALSE(shows(s, "Player0/Hud/DefeatPanel"));
}

TEST(LevelPlay, NeverFiringLetsTheZombiesOverrunThePlayer) {
  std::string script = "wait 1\n";
  std::vector<std::string> files;
  // Sixty dumps, 30 frames apart, follow the health over 1800 frames.
  for (int i = 0; i < 60; ++i) {
    files.push_back(testFile("_" + std::to_string(i) + ".json"));
    script += "wait 30\nstate " + files.back() + "\n";
  }
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  float last = 1000;
  bool hit = false, low = false, defeated = false;
  for (const auto& f : files) {
    auto s = readState(f);
    const float health = s["globals"]["Herth.m_Haelth"];
    ASSERT_LE(health, last) << f;
    EXPECT_EQ(static_cast<int>(health) % 50, 0) << "each blow takes 50: " << health;
    hit = hit || health < 1000;
    last = health;
    // Comparing the two truth values checks both directions: at 300 the warning must be hidden, at
    // 250 it must show.
    EXPECT_EQ(shows(s, "Player0/Hud/LowHealth"), health <= 250) << "at " << health;
    const bool defeat = shows(s, "Player0/Hud/DefeatPanel");
    EXPECT_EQ(defeat, health <= 0) << "at " << health;
    if (defeat) {
      EXPECT_TRUE(shows(s, "Player0/Hud/DefeatShade"));
      EXPECT_FALSE(shows(s, "Player0/Hud/Controls/Fire")) << "the controls go with the defeat";
    }
    low = low || health <= 250;
    defeated = defeated || defeat;
  }
  // Without these flags the loop would also pass for a player nobody ever touched.
  EXPECT_TRUE(hit);
  EXPECT_TRUE(low);
  EXPECT_TRUE(defeated) << "health at the end: " << last;
}

// The level's screen says what is going on: the labelled kill counter, the objective for the
// first seconds, a hit marker as the bullets land, and the completion panel's summary and
// buttons that say where they go.
TEST(LevelHud, ExplainsItself) {
  std::string script = "wait 5\nexpect-text \"Kills 0 / 15\"\nexpect-text \"Kill 15 zombies\"\nwait-seconds 5\n"
                       "state " + testFile("_later.json") + "\ncall buttenFier.fierStar\n";
  std::vector<std::string> files;
  for (int i = 0; i < 60; ++i) {
    files.push_back(testFile("_fire" + std::to_string(i) + ".json"));
    script += "wait 3\nstate " + files.back() + "\n";
  }
  // Setting the score finishes the level without fighting it out. The cash is not set with it, so
  // what was earned is only known from the final state.
  script += "call buttenFier.fierStop\nset Scoar.m_Score 15\nwait 2\nexpect-text \"Kills 15\"\nexpect-text \"Next level\"\n"
            "expect-text Menu\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --state -"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(shows(readState(testFile("_later.json")), "Canvas/Objective")) << "the objective goes after its seconds";
  int marked = 0;
  for (const auto& f : files) marked += shows(readState(f), "Player0/Hud/HitMarker/Cross/Across");
  // The two bounds together rule out a marker that never shows and one that never goes away.
  EXPECT_GT(marked, 0) << "the marker shows as bullets hit";
  EXPECT_LT(marked, static_cast<int>(files.size())) << "and goes again between hits";
  auto s = r.state();
  const float earned = s["globals"]["Cash.CashF"].get<float>() - 500;
  bool summary = false;
  // The text is rebuilt from the final cash less the 500 at the start: 700 in hand must read "Cash
  // earned $200".
  for (const auto& e : s["ui"])
    summary = summary || (e["path"] == "Canvas/FinishPanel/Inside/Box/Earned" &&
                          e["text"] == "Cash earned $" + std::to_string(static_cast<int>(earned)));
  EXPECT_TRUE(summary) << "cash earned in the level: " << earned;
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// The car's speed gauge is an empty frame at rest: it shows once the car moves and
// goes again when it stands.
TEST(LevelPlay, TheSpeedGaugeShowsOnlyWhileTheCarMoves) {
  const std::string rest = testFile("_rest.json"), moving = testFile("_moving.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --state -"},
                           "wait 10\nstate " + rest + "\npress Gas\nwait-seconds 1\nstate " + moving +
                               "\nrelease Gas\npress Brake\nwait-seconds 6\n");
  ASSERT_EQ(r.status, 0) << r.out;
  for (const char* part : {"Player0/Hud/Speed", "Player0/Hud/SpeedTint"}) {
    EXPECT_FALSE(shows(readState(rest), part)) << part << " at rest";
    EXPECT_TRUE(shows(readState(moving), part)) << part << " moving";
    EXPECT_FALSE(shows(r.state(), part)) << part << " braked to a stand";
  }
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// An enemy's bar is small and shows only once the enemy is hurt: a crowd at full
// health draws no bars, and a hurt one's bar is 44 by 6 on a 1280x720 screen.
TEST(LevelPlay, EnemyBarsShowOnlyOnceHurtAndAreSmall) {
  std::string script = "wait 30\ncall buttenFier.fierStar\n";
  for (int i = 0; i < 8; ++i) script += "wait 15\nstate " + testFile("_" + std::to_string(i) + ".json") + "\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  int hurtShown = 0;
  for (int i = 0; i < 8; ++i) {
    const auto s = readState(testFile("_" + std::to_string(i) + ".json"));
    for (const auto& bar : s["ui"]) {
      const std::string path = bar["path"];
      if (!path.ends_with("BarCanvas/Bar")) continue;
      float fill = -1;
      for (const auto& f : s["ui"])
        if (f["path"] == path + "/Fill") fill = f["fill"];
      const auto& rect = bar["rect"];
      const bool onScreen = rect[2].get<float>() > 0 && rect[0].get<float>() < 1280;
      if (fill >= 1) {
        EXPECT_FALSE(onScreen) << path << " unhurt at state " << i;
      } else if (onScreen) {
        ++hurtShown;
        EXPECT_NEAR(rect[2].get<float>() - rect[0].get<float>(), 44, 0.5f);
        EXPECT_NEAR(rect[3].get<float>() - rect[1].get<float>(), 6, 0.5f);
      }
    }
  }
  EXPECT_GT(hurtShown, 0) << "no hurt enemy's bar showed while the gun fired";
}

}  // namespace
}  // namespace ovr::test
