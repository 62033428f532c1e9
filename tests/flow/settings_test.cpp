// The settings screen through the real scenes: a change takes effect at once, is
// stored under the settings' own keys and comes back after a restart; a broken
// stored value reads as its default with one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

const json* entry(const json& state, const std::string& path, const std::string& kind) {
  for (const json& e : state["ui"])
    if (e["path"] == path && e["kind"] == kind) return &e;
  return nullptr;
}

TEST(Settings, ChangesAreStoredAndComeBackAfterARestart) {
  RunResult first = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                               "wait 2\nclick Settings\nwait 2\nclick Left-handed\nclick \"60 fps\"\n"
                               "click \"Quality: High\"\nwait 2\nclick Done\nwait 2\n");
  ASSERT_EQ(first.status, 0) << first.out;
  const json stored = first.state()["store"];
  EXPECT_EQ(stored["SettingsLeftHanded"], 1);
  EXPECT_EQ(stored["SettingsFrameRateCap"], 30);
  EXPECT_EQ(stored["SettingsQuality"], 1);
  EXPECT_FALSE(stored.contains("SettingsMasterVolume")) << "only what changed is written";

  // The same store in a new process: the screen shows what was chosen, and the level's
  // fire button has moved to the left edge for the left hand.
  RunResult again = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false},
                               "wait 2\nclick Settings\nwait 2\nexpect-text \"30 fps\"\nexpect-text \"Quality: Medium\"\n"
                               "state " + testFile("_menu.json") + "\nload Scene3\nwait 10\n");
  ASSERT_EQ(again.status, 0) << again.out;
  const json menu = readState(testFile("_menu.json")), level = again.state();
  const json* hand = entry(menu, "Canvas/Settings/Rows/LeftHanded", "toggle");
  ASSERT_TRUE(hand);
  EXPECT_TRUE((*hand)["on"].get<bool>());
  const json* fire = entry(level, "Player0/Hud/Controls/Fire", "button");
  ASSERT_TRUE(fire);
  EXPECT_LT((*fire)["rect"][2].get<float>(), 640) << "left of the middle: " << (*fire)["rect"];
}

// The render scale's button steps Auto, 100 %, 75 %, 50 % and back to Auto; each step is
// stored, and the next start shows the last one chosen.
TEST(Settings, TheRenderScaleStepsThroughItsChoicesAndIsKept) {
  struct Step {
    const char* click;
    const char* shown;
    int stored;
  };
  const Step steps[] = {{"3D: Auto", "3D: 100 %", 100}, {"3D: 100 %", "3D: 75 %", 75},
                        {"3D: 75 %", "3D: 50 %", 50}, {"3D: 50 %", "3D: Auto", 0}};
  std::string script = "wait 2\nclick Settings\nwait 2\nexpect-text \"3D: Auto\"\n";
  for (size_t i = 0; i < std::size(steps); ++i)
    script += std::string("click \"") + steps[i].click + "\"\nwait 1\nexpect-text \"" + steps[i].shown +
              "\"\nstate " + testFile("_step" + std::to_string(i) + ".json") + "\n";
  RunResult run = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"}, script + "click \"3D: Auto\"\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  for (size_t i = 0; i < std::size(steps); ++i)
    EXPECT_EQ(readState(testFile("_step" + std::to_string(i) + ".json"))["store"]["SettingsRenderScale"],
              steps[i].stored)
        << steps[i].shown;
  EXPECT_EQ(run.state()["store"]["SettingsRenderScale"], 100);
  RunResult again = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false},
                               "wait 2\nclick Settings\nwait 2\nexpect-text \"3D: 100 %\"\n");
  EXPECT_EQ(again.status, 0) << again.out;
}

TEST(Settings, BrokenOrOutOfRangeValuesFallBackToTheirDefaultsWithOneLineEach) {
  RunResult broken = runOverrun(
      {GAME_CONTENT_DIR, "--scene Scene --state -"},
      "store float SettingsMasterVolume 7\nstore int SettingsQuality 9\nstore int SettingsInvertY 1\n"
      "store int SettingsRenderScale 60\nwait 1\n");
  ASSERT_EQ(broken.status, 0);
  // Read at the start of the next run on that store.
  RunResult next = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false},
                              "wait 2\nclick Settings\nwait 2\nexpect-text \"Quality: High\"\n");
  ASSERT_EQ(next.status, 0) << next.out;
  const json s = next.state();
  int lines = 0;
  for (const json& l : s["log"]) {
    const std::string line = l;
    if (line.rfind("settings: ", 0) == 0) ++lines;
  }
  EXPECT_EQ(lines, 3) << s["log"].dump();
  const auto& log = s["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "settings: SettingsMasterVolume holds 7, not 0 to 1; using 1"), log.end())
      << log.dump();
  EXPECT_NE(std::find(log.begin(), log.end(), "settings: SettingsQuality holds 9, not 0, 1 or 2; using 2"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "settings: SettingsRenderScale holds 60, not 0 (auto), 50, 75 or 100; using 0"),
            log.end())
      << log.dump();
  const json* invert = entry(s, "Canvas/Settings/Rows/InvertY", "toggle");
  ASSERT_TRUE(invert);
  EXPECT_TRUE((*invert)["on"].get<bool>()) << "a good value beside broken ones is kept";
  EXPECT_EQ(s["store"]["SettingsQuality"], 9) << "reading changes nothing stored";
}

// The layout editor, from the pause menu's settings: a drag moves the fire button, a pinch
// resizes it, Done keeps both under the settings' keys for the next start, and Reset puts
// the level's controls back.
TEST(Settings, TheLayoutEditorMovesResizesKeepsAndResetsTheLevelsControls) {
  const std::string open = "wait 10\nclick Pause\nwait 2\nclick Settings\nwait 2\nclick \"Edit layout\"\nwait 2\n";
  RunResult placed = runOverrun(
      {GAME_CONTENT_DIR, "--scene Scene3 --state -"},
      open + "touch down 0 1195 85\nwait 1\ntouch move 0 1095 185\nwait 1\ntouch up 0 1095 185\nwait 1\n"
             // Two fingers on it, spread from 40 to 60 pixels apart: half as big again.
             "touch down 0 1075 185\nwait 1\ntouch down 1 1115 185\nwait 1\ntouch move 1 1135 185\nwait 1\n"
             "touch up 1 1135 185\ntouch up 0 1075 185\nwait 1\nclick Done\nwait 2\n");
  ASSERT_EQ(placed.status, 0) << placed.out;
  const json stored = placed.state()["store"];
  EXPECT_FLOAT_EQ(stored["SettingsLayout.level.fire.x"].get<float>(), -100);
  EXPECT_FLOAT_EQ(stored["SettingsLayout.level.fire.y"].get<float>(), 100);
  EXPECT_FLOAT_EQ(stored["SettingsLayout.level.fire.scale"].get<float>(), 1.5f);

  RunResult again = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --state -", false},
                               "wait 10\nstate " + testFile("_again.json") + "\n" + open + "click Reset\nwait 1\nclick Done\nwait 2\n");
  ASSERT_EQ(again.status, 0) << again.out;
  const json level = readState(testFile("_again.json"));
  const json* fire = entry(level, "Player0/Hud/Controls/Fire", "button");
  ASSERT_TRUE(fire);
  EXPECT_NEAR((*fire)["rect"][0].get<float>(), 1095 - 60, 0.01) << "moved and 120 across";
  EXPECT_NEAR((*fire)["rect"][3].get<float>(), 185 + 60, 0.01);
  for (const char* key : {"SettingsLayout.level.fire.x", "SettingsLayout.level.fire.y", "SettingsLayout.level.fire.scale"})
    EXPECT_FALSE(again.state()["store"].contains(key)) << key << " goes with Reset";
}

struct TouchCase {
  const char* name;
  std::string store;
  float x, y;  // the field's TouchDist for a finger moved by (20, 10)
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchSettings : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchSettings, ScaleAndInvertTheTouchFieldsMovement) {
  const TouchCase& c = GetParam();
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --state - --state-components FixedTouchField"},
                           c.store + "wait 5\ntouch down 0 300 300\nwait 1\ntouch move 0 320 310\nwait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  if (!c.store.empty()) {
    // Settings are read when the game starts: play again on the same store.
    r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --state - --state-components FixedTouchField", false},
                   "wait 5\ntouch down 0 300 300\nwait 1\ntouch move 0 320 310\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.out;
  }
  const json s = r.state();
  ASSERT_FALSE(s["components"]["FixedTouchField"].empty()) << s["components"].dump();
  const json& dist = s["components"]["FixedTouchField"][0]["fields"]["TouchDist"];
  EXPECT_FLOAT_EQ(dist[0].get<float>(), c.x) << dist;
  EXPECT_FLOAT_EQ(dist[1].get<float>(), c.y) << dist;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchSettings,
    ::testing::Values(TouchCase{"AsDesigned", "", 20, 10},
                      TouchCase{"Twice", "store float SettingsTouchSensitivity 2\n", 40, 20},
                      TouchCase{"InvertedY", "store int SettingsInvertY 1\n", 20, -10}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ovr::test
