// The game flow through the real scenes: level select, loading, level set-up,
// score and completion, pause. Each case is a headless run of the game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

RunResult play(const std::string& scene, const std::string& script, const std::string& extra = "") {
  return runOverrun({GAME_CONTENT_DIR, "--scene " + scene + " --state - " + extra}, script);
}

std::string storeKeys(int upTo) {
  std::string s;
  for (int i = 1; i <= upTo; ++i) s += "store int LevelF" + std::to_string(i) + " " + std::to_string(i) + "\n";
  return s;
}

// Labels of the level buttons the player can see.
std::set<std::string> shownLevels(const nlohmann::json& state) {
  std::set<std::string> out;
  for (const auto& e : state["ui"])
    if (e["kind"] == "button" && e["path"].get<std::string>().find("/Page") != std::string::npos)
      out.insert(e["text"].get<std::string>());
  return out;
}

std::set<std::string> activePaths(const nlohmann::json& state, const std::string& tag) {
  std::set<std::string> out;
  for (const auto& o : state["objects"])
    if (o["tag"] == tag) out.insert(o["path"].get<std::string>());
  return out;
}

// The enemy groups with enemies shown; the arrangements' enemy cars belong to the road, not to a group.
std::set<std::string> shownGroups(const nlohmann::json& state) {
  std::set<std::string> groups;
  for (const auto& p : activePaths(state, "Enemy"))
    if (p.starts_with("EnemyGroups/")) groups.insert(p.substr(0, p.rfind('/')));
  return groups;
}

// The x of each object tagged "Player", in the state's order.
std::vector<float> playerXs(const nlohmann::json& state) {
  std::vector<float> xs;
  for (const auto& o : state["objects"])
    if (o["tag"] == "Player") xs.push_back(o["position"][0].get<float>());
  return xs;
}

bool shows(const nlohmann::json& state, const std::string& path) {
  for (const auto& e : state["ui"])
    if (e["path"] == path) return true;
  return false;
}

// The text a shown control reads, or "<hidden>" when no such control is shown.
std::string shownText(const nlohmann::json& state, const std::string& path) {
  for (const auto& e : state["ui"])
    if (e["path"] == path && e.contains("text")) return e["text"];
  return "<hidden>";
}

std::set<std::string> range(int from, int to) {
  std::set<std::string> s;
  for (int i = from; i <= to; ++i) s.insert(std::to_string(i));
  return s;
}

struct UnlockCase {
  const char* name;
  std::string keys;
  std::set<std::string> levels;
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class LevelSelect : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(LevelSelect, ShowsTheLevelsTheStoredKeysUnlock) {
  RunResult r = play("Scene", GetParam().keys + "wait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(shownLevels(r.state()), GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LevelSelect,
    ::testing::Values(UnlockCase{"FreshInstall", "", {"1"}},
                      UnlockCase{"KeyWithGaps", "store int LevelF3 3\n", range(1, 4)},
                      UnlockCase{"FirstPageDone", storeKeys(9), range(1, 10)},
                      // With level 10 won the screen opens on the second page.
                      UnlockCase{"SecondPageOpens", storeKeys(10), {"11"}},
                      UnlockCase{"AllLevels", storeKeys(19), range(11, 20)}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelSelect, PageButtonOnTheSecondPageKeepsItShown) {
  RunResult r = play("Scene", storeKeys(10) + "wait 2\nclick \"Next page\"\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(shownLevels(r.state()), std::set<std::string>{"11"});
}

TEST(LevelButton, SetsTheLevelIndexThenLoadsTheLevelSceneBehindTheBar) {
  std::string atPress = testFile("_press.json"), during = testFile("_during.json");
  // The second page and then its buttons come alive a frame apart: give them three frames.
  RunResult r = play("Scene", storeKeys(11) + "wait 3\nclick 12\nstate " + atPress +
                                  // A second press parses the label again but starts no second load.
                                  "\nset LevelManeger.LevelF 0\nclick 12\nwait 2\nstate " + during + "\nwait 30\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto first = readState(atPress);
  EXPECT_EQ(first["scene"], "Scene");
  EXPECT_EQ(first["globals"]["LevelManeger.LevelF"], 11) << "the index is set before the level scene loads";
  EXPECT_EQ(shownText(first, "Canvas/Loading/Text"), "0%");
  auto loading = readState(during);
  EXPECT_EQ(loading["globals"]["LevelManeger.LevelF"], 0);
  // The level file is read a slice a frame, and a tenth of the load fills the bar: one slice shows part of it.
  std::string shown = shownText(loading, "Canvas/Loading/Text");
  EXPECT_NE(shown, "0%");
  EXPECT_NE(shown, "100%");
  EXPECT_EQ(r.state()["scene"], "Scene3");
}

TEST(LevelButton, ALabelThatIsNotANumberLoadsNothing) {
  RunResult r = runOverrun({FLOW_CONTENT_DIR, "--scene bad_label --state -"}, "wait 2\nclick abc\nwait 5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  EXPECT_EQ(s["scene"], "bad_label");
  EXPECT_EQ(s["globals"]["LevelManeger.LevelF"], 0);
  bool logged = false;
  for (const auto& line : s["log"])
    logged = logged || line == "nemberManergr: Canvas/Level: the label 'abc' is not a level number";
  EXPECT_TRUE(logged) << s["log"].dump();
}

struct SetupCase {
  const char* name;
  int level;
  std::string script;
  std::set<std::string> arrangements;  // shown after set-up
  std::set<std::string> enemyGroups;   // the groups whose enemies are shown
  float health;
};

void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class LevelSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(LevelSetup, PicksArrangementGroupSpawnAndHealth) {
  RunResult r = play("Scene3", GetParam().script + "wait 2\n",
                     "--level " + std::to_string(GetParam().level) + " --state-objects Arrangement Enemy Player");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  EXPECT_EQ(activePaths(s, "Arrangement"), GetParam().arrangements);
  EXPECT_EQ(shownGroups(s), GetParam().enemyGroups);
  EXPECT_FLOAT_EQ(s["globals"]["haethEnemeyLevel.m_heathEnemy"].get<float>(), GetParam().health);
  EXPECT_EQ(activePaths(s, "Player").size(), 1u) << "one player is spawned";
}

// Levels 11 to 19 use the slot drawn when the scene loads: the seed fixes it.
// The reinforcement group stands active in the scene: the first ten levels hide
// it (but level 9, its own), the later ones leave it as it stands.
INSTANTIATE_TEST_SUITE_P(
    Index, LevelSetup,
    ::testing::Values(SetupCase{"FirstLevel", 1, "", {"Arrangements/Slot0"}, {"EnemyGroups/Group0"}, 10},
                      SetupCase{"ThirdLevel", 3, "store int LevelF2 2\n", {"Arrangements/Slot2"},
                                {"EnemyGroups/Group2"}, 10},
                      SetupCase{"LastLevel", 20, "", {"Arrangements/Slot9"},
                                {"EnemyGroups/Group8", "EnemyGroups/Group9"}, 600}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LevelSetup, KeyMissingSwitchesNothingButStillSpawnsThePlayer) {
  // A target nobody sets would win the level at once; keep it out of reach.
  RunResult r = play("Scene3", "set Scoar.s_Scoer 99\nwait 2\n", "--level 4 --state-objects Arrangement Enemy Player");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  EXPECT_TRUE(activePaths(s, "Arrangement").empty());
  EXPECT_EQ(shownGroups(s), std::set<std::string>{"EnemyGroups/Group8"}) << "only the group the scene itself shows";
  auto players = playerXs(s);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_NEAR(players[0], (3 - 4.5f) * 0.8f, 1e-4) << "spawned at point 3";
}

TEST(LevelSetup, LateLevelsShareTheRandomSlotForAllThreeColumns) {
  RunResult r = play("Scene3", "wait 2\n", "--level 16 --state-objects Arrangement Enemy Player");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  int slot = s["globals"]["LevelManeger.SponActvete"];
  ASSERT_GE(slot, 1);
  ASSERT_LE(slot, 7);
  EXPECT_EQ(activePaths(s, "Arrangement"), std::set<std::string>{"Arrangements/Slot" + std::to_string(slot)});
  EXPECT_EQ(shownGroups(s), (std::set<std::string>{"EnemyGroups/Group" + std::to_string(slot), "EnemyGroups/Group8"}));
  EXPECT_FLOAT_EQ(s["globals"]["haethEnemeyLevel.m_heathEnemy"].get<float>(), 78);
  auto players = playerXs(s);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_NEAR(players[0], (slot - 4.5f) * 0.8f, 1e-4) << "the spawner came alive after the slot was drawn";
}

struct CompletionCase {
  const char* name;
  int index;
  std::string kills;  // script lines that count kills
  bool stored;        // the next level's key is written
};

void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, ReachingTheTargetShowsThePanelAndRecordsOnce) {
  const auto& c = GetParam();
  std::string atWinFile = testFile("_win.json");
  std::string setup = storeKeys(c.index) + "wait 1\nset Scoar.s_Scoer 5\n";
  RunResult r = play("Scene3", setup + "wait 1\n" + c.kills + "wait 1\nstate " + atWinFile +
                                   "\nwait 1\ncall Scoar.ScoreDanege\nwait 3\n",
                     "--level " + std::to_string(c.index + 1) + " --state-objects Arrangement");
  ASSERT_EQ(r.status, 0) << r.out;
  auto atWin = readState(atWinFile);
  auto s = r.state();
  EXPECT_TRUE(shows(atWin, "Canvas/FinishPanel"));
  std::string key = "LevelF" + std::to_string(c.index + 1);
  if (c.stored) {
    EXPECT_EQ(atWin["store"][key], c.index + 1);
    EXPECT_EQ(s["globals"]["LevelManeger.LevelF"], c.index + 1) << "advanced once, not once a frame";
    EXPECT_EQ(activePaths(s, "Arrangement"), std::set<std::string>{"Arrangements/Slot" + std::to_string(c.index + 1)})
        << "the next level's arrangement replaces this one";
  } else {
    EXPECT_FALSE(atWin["store"].contains(key));
    EXPECT_EQ(s["globals"]["LevelManeger.LevelF"], c.index);
  }
}

std::string kills(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "call Scoar.ScoreDanege\n";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Target5, Completion,
    ::testing::Values(CompletionCase{"FifthKillOnLevel3", 2, kills(5), true},
                      // Two deaths in one frame step over the target: the level is still won.
                      CompletionCase{"KillsJumpFromFourToSix", 2, kills(4) + "wait 1\n" + kills(2), true},
                      CompletionCase{"LevelTwentyRecordsNothing", 19, kills(5), false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Completion, FourKillsOfFiveShowNoPanel) {
  RunResult r = play("Scene3", "wait 1\nset Scoar.s_Scoer 5\n" + kills(4) + "wait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  EXPECT_FALSE(shows(s, "Canvas/FinishPanel"));
  EXPECT_FALSE(s["store"].contains("LevelF1"));
  bool label = false;
  for (const auto& e : s["ui"]) label = label || (e["path"] == "Canvas/Score/Label" && e["text"] == "5/4");
  EXPECT_TRUE(label) << "the target comes first";
}

TEST(Pause, ToggleOffShowsTheOverlayAtOnceAndStopsTimeFromTheNextFrame) {
  std::string pausedFile = testFile("_paused.json");
  RunResult r = play("Scene3", "set Scoar.s_Scoer 99\nwait 2\nclick Pause\nwait 1\nstate " + pausedFile + "\nwait 5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto paused = readState(pausedFile);
  auto later = r.state();
  EXPECT_TRUE(shows(paused, "Canvas/PauseOverlay"));
  EXPECT_EQ(paused["globals"]["PUES.PUSE"], true);
  EXPECT_NEAR(paused["time"].get<double>(), 3.0 / 60, 1e-5) << "the frame of the click still runs";
  // The time scale follows the flag one frame late: one more frame of time, then none.
  EXPECT_NEAR(later["time"].get<double>(), paused["time"].get<double>() + 1.0 / 60, 1e-5);
}

// An interruption: in the background the game's time stands still; back in front the level
// waits paused behind its pause menu until Resume; Escape opens and closes the menu too.
TEST(Pause, FocusLossStopsTimeAndTheMenuResumesOrQuits) {
  const std::string away = testFile("_away.json"), back = testFile("_back.json"), resumed = testFile("_resumed.json"),
                    escaped = testFile("_escaped.json");
  RunResult r = play("Scene3", "set Scoar.s_Scoer 99\nwait 10\nfocus lost\nwait 30\nstate " + away +
                                   "\nfocus gained\nwait 10\nstate " + back + "\nclick Resume\nwait 10\nstate " + resumed +
                                   "\nkey tap Escape\nwait 3\nstate " + escaped + "\nclick \"Quit to menu\"\nwait 3\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto a = readState(away), b = readState(back), c = readState(resumed), e = readState(escaped);
  EXPECT_NEAR(a["time"].get<double>(), 10.0 / 60, 1e-5) << "thirty frames away add no time";
  EXPECT_NEAR(b["time"].get<double>(), 10.0 / 60, 1e-5) << "back in front the level stays paused";
  EXPECT_TRUE(shows(b, "Canvas/PauseOverlay/Inside/Buttons/Resume"));
  EXPECT_FALSE(shows(c, "Canvas/PauseOverlay"));
  EXPECT_GT(c["time"].get<double>(), b["time"].get<double>() + 5.0 / 60) << "Resume lets the game run";
  EXPECT_TRUE(shows(e, "Canvas/PauseOverlay/Inside/Buttons/QuitToMenu")) << "Escape pauses";
  auto menu = r.state();
  EXPECT_EQ(menu["scene"], "Scene") << "Quit to menu loads the menu through the in-level menu";
  EXPECT_EQ(menu["globals"]["PUES.PUSE"], false);
}

// One panel at a time: over the completion or the defeat panel, Escape, a lost focus and
// the Pause switch open no pause menu; the result's own buttons stay the way on.
struct ResultCase {
  const char* name;
  std::string toResult;
  const char* button;  // a button of the result panel, still there afterwards
};
class PauseOverResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(PauseOverResult, NeitherEscapeNorFocusLossNorTheSwitchOpensThePause) {
  const std::string at = testFile("_at.json");
  RunResult r = play("Scene3", GetParam().toResult + "state " + at + "\nkey tap Escape\nwait 3\nfocus lost\nwait 3\n"
                                   "focus gained\nwait 3\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto before = readState(at), after = r.state();
  ASSERT_TRUE(shows(before, GetParam().button)) << before["ui"].dump();
  EXPECT_FALSE(shows(before, "Canvas/Pause")) << "the Pause switch steps aside";
  EXPECT_FALSE(shows(after, "Canvas/PauseOverlay"));
  EXPECT_EQ(after["globals"]["PUES.PUSE"], false);
  EXPECT_TRUE(shows(after, GetParam().button));
}

INSTANTIATE_TEST_SUITE_P(Results, PauseOverResult,
                         ::testing::Values(ResultCase{"Completion", "wait 10\nset Scoar.m_Score 15\nwait 2\n",
                                                      "Canvas/FinishPanel/Inside/Box/Replay"},
                                           // Left unfought, level 1's zombies overrun the player within half a minute.
                                           ResultCase{"Defeat", "wait 10\nwait-seconds 35\n",
                                                      "Player0/Hud/DefeatPanel/TryAgain"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A full-screen advert stops the level under it; its close lets the level go on.
TEST(Pause, AnOpenAdvertCardStopsGameTime) {
  const std::string open = testFile("_open.json"), closed = testFile("_closed.json");
  RunResult shown = play("Scene3",
                         "set Scoar.s_Scoer 99\nwait 70\ncall ManegerMin.Repear\nwait 30\nstate " + open +
                             "\ncall AdvertCard.Close\nwait 30\nstate " + closed + "\n",
                         "--ads-delay 0.5");
  ASSERT_EQ(shown.status, 0) << shown.out;
  auto o = readState(open), c = readState(closed);
  ASSERT_EQ(o["tags"].value("Advert", 0), 1) << "the replay showed the loaded interstitial";
  // Game time runs on across scenes: seventy frames before the replay, at most two more since.
  EXPECT_LT(o["time"].get<double>(), 72.5 / 60) << "the reloaded level has not moved under the card";
  EXPECT_GT(c["time"].get<double>(), o["time"].get<double>() + 25.0 / 60);
}

// The menu's banner along the bottom edge: the controls lay out above it once it shows.
TEST(Adverts, TheControlsKeepAboveABanner) {
  const std::string before = testFile("_before.json");
  RunResult r = play("Scene", "wait 2\nstate " + before + "\nwait-seconds 2\n", "--ads-delay 1");
  ASSERT_EQ(r.status, 0) << r.out;
  auto bottomOf = [](const nlohmann::json& s) {
    for (const auto& e : s["ui"])
      if (e["path"] == "Canvas/MainMenu/Bottom/Quit" && e["kind"] == "button") return e["rect"][1].get<float>();
    return -1.0f;
  };
  EXPECT_LT(bottomOf(readState(before)), 50);
  EXPECT_GE(bottomOf(r.state()), 50) << "above the 50 pixels of the banner";
}

TEST(Wallet, ShowsTheStoredCashOrFiveHundred) {
  RunResult fresh = play("Scene", "wait 2\nexpect-text $500\n");
  EXPECT_EQ(fresh.status, 0) << fresh.out;
  RunResult zero = play("Scene", "store float CashF 0\nwait 2\nexpect-text $0\n");
  EXPECT_EQ(zero.status, 0) << zero.out;
}

}  // namespace
}  // namespace ovr::test
