// The Town and the levels with soldiers, played through the real scenes by the
// headless runner: the menu's Town button and back, the soldier walking to the
// parked car and driving it, the armed soldiers wounding the player, soldiers
// in level 6 paying nothing, and a scene that leaves the soldier's stick empty.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// Each test sends a script of waits, touches and clicks through one headless run, then judges the
// game by the JSON states that run reports. Snapshots taken mid-run go to files that readState
// loads, while r.state() gives the state at the end, so one run can compare before and after. The
// exit status is asserted before a state is read, because a failed run leaves nothing reliable to
// compare. Objects are picked out of a state by tag and name, and positions are compared on the
// ground plane.
const nlohmann::json* tagged(const nlohmann::json& state, const std::string& tag, const std::string& name) {
  for (const auto& o : state["objects"]) {
    const std::string path = o["path"];
    // The added slash makes the match start at a path segment: "Soldier" matches "Squad/Soldier"
    // but not "OldSoldier". The pointer returned points into the caller's state, which must
    // outlive it.
    if (o["tag"] == tag && (path == name || path.ends_with("/" + name))) return &o;
  }
  return nullptr;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Positions are [x, y, z] arrays. Index 1, the height, is left out, so (0, 0, 0) and (3, 9, 4) are
// 5 apart.
float horizontalDistance(const nlohmann::json& a, const nlohmann::json& b) {
  return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
}

TEST(Town, TheMenuButtonOpensTheTownAndItsMenuButtonGoesBack) {
  const std::string inTown = testFile("_town.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state -"},
                           "wait 5\nclick Play\nwait 120\nclick Town\nwait 120\nstate " + inTown +
                               "\nexpect-text Shoot\nexpect-text Crouch\nclick Menu\nwait 120\n");
  ASSERT_EQ(r.status, 0) << r.out;
  // The file was written before the Menu click and so shows the Town, while the final state below
  // is from after it.
  EXPECT_EQ(readState(inTown)["scene"], "Town");
  EXPECT_EQ(r.state()["scene"], "Scene");
}

TEST(Town, TheSoldierWalksToTheParkedCarBoardsItDrivesAndGetsOut) {
  const std::string walked = testFile("_walked.json"), driving = testFile("_driving.json"), out = testFile("_out.json");
  // The stick's centre is at (110, 110); 60 pixels is a full deflection. The camera
  // starts behind the soldier looking along +z, so the stick's up is +z and its right +x.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state-objects Player --state-components OwnThirdPersonController HumanoidRig --state -"},
                           "wait 10\ntouch down 0 110 110\ntouch move 0 158.75 145.25\nwait-seconds 1.95\ntouch up 0 110 110\n"
                           "wait 30\nstate " + walked + "\npress Car\nwait 2\nrelease Car\n"
                           "touch down 0 110 110\ntouch move 0 110 170\nwait-seconds 3\nstate " + driving + "\n"
                           "touch up 0 110 110\npress Car\nwait 2\nrelease Car\nwait 30\nstate " + out + "\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto at = [](const nlohmann::json& s) { return (*tagged(s, "Player", "Soldier"))["position"]; };
  const auto start = at(readState(walked));
  EXPECT_LT(horizontalDistance(start, nlohmann::json::array({10, 0, 2})), 3.0f) << "beside the car";
  const auto inCar = readState(driving);
  const auto drove = at(inCar);
  EXPECT_GT(horizontalDistance(drove, start), 5.0f) << "carried along by the car it drives";
  const auto& controller = inCar["components"]["OwnThirdPersonController"][0]["fields"];
  EXPECT_EQ(controller["carController"], "Car") << controller;
  for (const auto& rig : inCar["components"]["HumanoidRig"])
    if (rig["path"] == "Soldier") {
      EXPECT_EQ(rig["fields"]["bodyVisible"], false) << "hidden in the car";
    }
  auto onScreen = [](const nlohmann::json& state, const std::string& path) {
    for (const auto& e : state["ui"])
      if (e["path"] == path) return true;
    return false;
  };
  // In the car only the stick and the car button act: the rest are hidden.
  for (const char* c : {"Shoot", "Jump", "Crouch", "ToScope"})
    EXPECT_FALSE(onScreen(inCar, std::string("Canvas/SoldierControls/") + c)) << c;
  EXPECT_FALSE(onScreen(inCar, "Nest/Hud/Controls/Fire"));
  EXPECT_TRUE(onScreen(inCar, "Canvas/SoldierControls/Car"));
  EXPECT_TRUE(onScreen(inCar, "Canvas/SoldierControls/Stick"));
  const auto outside = readState(out);
  EXPECT_TRUE(onScreen(outside, "Canvas/SoldierControls/Shoot")) << "back on foot";
  EXPECT_TRUE(onScreen(outside, "Nest/Hud/Controls/Fire"));
  const auto left = at(outside);
  EXPECT_GT(horizontalDistance(left, drove), 1.0f) << "out beside the car's door";
  EXPECT_TRUE(outside["components"]["OwnThirdPersonController"][0]["fields"]["carController"].is_null());
}

TEST(Town, TheArmedSoldiersComeInRangeAndTheirImpactsWoundThePlayer) {
  // The script gives no input, so the lost health comes from soldiers who approach and fire on
  // their own.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state -"}, "wait-seconds 12\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = r.state();
  EXPECT_LT(s["globals"]["Herth.m_Haelth"].get<float>(), 1000) << "hit by impacts tagged BulletEnemy";
  EXPECT_EQ(s["globals"]["Scoar.m_Score"], 0);
}

TEST(LevelsWithSoldiers, LevelSixSoldiersDieUnderFireAndPayNothing) {
  const std::string start = testFile("_start.json");
  // The level is chosen in both the store and the global before Scene3 is loaded, and the snapshot
  // is taken before the gun starts firing.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene loading --state-objects Enemy --state-components AIEnemy --state -"},
                           "store int LevelF5 1\nset LevelManeger.LevelF 5\nload Scene3\nwait 30\nstate " + start +
                               "\ncall buttenFier.fierStar\nwait-seconds 30\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto atStart = readState(start);
  // Without this check, the soldier's absence at the end could also mean that it was never there.
  EXPECT_NE(tagged(atStart, "Enemy", "Soldier0"), nullptr) << "a soldier stands with the zombies";
  ASSERT_FALSE(atStart["components"]["AIEnemy"].empty());
  EXPECT_TRUE(atStart["components"]["AIEnemy"][0]["fields"]["DistnionPoint"].is_string()) << "it has the player as its target";
  auto s = r.state();
  const int kills = s["globals"]["Scoar.m_Score"];
  EXPECT_GT(kills, 0);
  EXPECT_EQ(tagged(s, "Enemy", "Soldier0"), nullptr) << "shot down by the mounted gun";
  // Cash starts at 500 and each scored kill adds 100, so 3 kills give 800. A soldier who scored
  // without paying, or paid without scoring, would break the equality.
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500 + 100.0f * kills) << "only the zombies pay";
}

TEST(SoldierScene, TheRunnerRefusesAControllerWithoutItsStick) {
  RunResult r = runOverrun({ON_FOOT_CONTENT_DIR, "--scene soldier_no_stick"}, "wait 1\n");
  EXPECT_EQ(r.status, 2) << r.out;
  // The message names the scene file, the object, the component and the empty field, in that
  // order.
  EXPECT_NE(r.out.find("soldier_no_stick.json: Soldier: OwnThirdPersonController: LeftJoystick"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

TEST(Town, StandingStillTheFirstSquadShootsTheSoldierDownPaysNothingAndTryAgainLoadsTheTownAfresh) {
  const std::string down = testFile("_down.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state-components TownMission --state -"},
                           "wait-seconds 60\nstate " + down + "\nexpect-text \"Shot down\"\nclick \"Try again\"\nwait 120\n");
  ASSERT_EQ(r.status, 0) << r.out;
  auto s = readState(down);
  EXPECT_LE(s["globals"]["Herth.m_Haelth"].get<float>(), 0);
  bool defeat = false, controls = false, result = false;
  for (const auto& e : s["ui"]) {
    defeat = defeat || e["path"] == "Canvas/DefeatPanel";
    controls = controls || e["path"] == "Canvas/SoldierControls/Shoot" || e["path"] == "Nest/Hud/Controls/Fire";
    result = result || e["path"] == "Canvas/ResultPanel";
  }
  EXPECT_TRUE(defeat);
  EXPECT_FALSE(controls) << "the controls go with the defeat";
  EXPECT_FALSE(result);
  const auto& mission = s["components"]["TownMission"][0]["fields"];
  EXPECT_EQ(mission["lost"], true);
  EXPECT_EQ(mission["won"], false);
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500) << "a lost run pays nothing";
  EXPECT_FALSE(s["store"].contains("TownBestTime"));
  auto again = r.state();
  EXPECT_EQ(again["scene"], "Town");
  EXPECT_FLOAT_EQ(again["globals"]["Herth.m_Haelth"].get<float>(), 1000);
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

std::string textsOf(const nlohmann::json& state) {
  std::string all;
  for (const auto& e : state["ui"])
    if (e.contains("text") && e["text"].is_string()) all += e["text"].get<std::string>() + "|";
  return all;
}

// The nest takes the first squad and the second's runner; the soldier walks up the street
// to the gate's nest and his rifle takes the gunner, whose body the nest cannot reach; back
// by the nest, it and the turning mount take the last patrol.
TEST(Town, TheNestAndTheRifleClearAllThreeWavesThePanelShowsTimeAndCashPaidAndTheBestOutlivesARestart) {
  const std::string store = testFile("_town.db"), early = testFile("_early.json"), won = testFile("_won.json");
  std::remove(store.c_str());  // a fresh store: no best time yet
  const std::string gunnerDown = testFile("_gunner_down.json"), later = testFile("_later.json");
  std::string script = readFile(std::string(ON_FOOT_CONTENT_DIR) + "/town_win.txt");
  // Looks taken while the gunner lies in his nest, counted down but not yet gone, and 3 s on.
  auto insert = [&script](const std::string& at, const std::string& with) {
    const size_t p = script.find(at);
    ASSERT_NE(p, std::string::npos) << at;
    script.replace(p, at.size(), with);
  };
  insert("release Shoot\n", "release Shoot\nstate " + gunnerDown + "\n");
  insert("touch move 0 110 50\nwait-seconds 11\n", "touch move 0 110 50\nwait-seconds 3\nstate " + later + "\nwait-seconds 8\n");
  script = "wait 5\nstate " + early + "\n" + script + "state " + won + "\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --store " + store +
                                                  " --state-objects Enemy --state-components TownMission TownRifle"},
                           script);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(readState(early)["objects"].size(), 3u) << "the first squad alone";
  EXPECT_NE(textsOf(readState(early)).find("Soldiers 0/7|"), std::string::npos);
  // A soldier who is down fires no more: the gunner, still lying in his nest, wounds nobody.
  const auto down = readState(gunnerDown), on = readState(later);
  EXPECT_NE(textsOf(down).find("Soldiers 5/7|"), std::string::npos) << textsOf(down);
  EXPECT_NE(tagged(down, "Enemy", "Gunner"), nullptr) << "he has not gone yet";
  EXPECT_FLOAT_EQ(on["globals"]["Herth.m_Haelth"].get<float>(), down["globals"]["Herth.m_Haelth"].get<float>());
  auto s = readState(won);
  const auto& mission = s["components"]["TownMission"][0]["fields"];
  ASSERT_EQ(mission["won"], true) << mission;
  EXPECT_EQ(mission["wave"], 3);
  // The gunner's 45 of health took nine rounds of 5 at least.
  for (const auto& rifle : s["components"]["TownRifle"]) {
    if (rifle["path"] != "Soldier") continue;
    EXPECT_GE(rifle["fields"]["Hits"].get<int>(), 9) << rifle;
  }
  const float t = mission["elapsed"];
  // A mode takes two to six minutes to play to its end; the waves' pauses alone are 40 s.
  EXPECT_GE(t, 120);
  EXPECT_LE(t, 360);
  // 200 for each of the seven and 5 for every whole second under six minutes.
  const float earned = 7 * 200 + std::floor(360 - t) * 5;
  EXPECT_FLOAT_EQ(mission["earned"].get<float>(), earned);
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500 + earned);
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 500 + earned);
  EXPECT_FLOAT_EQ(s["store"]["TownBestTime"].get<float>(), t);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%d:%02d", static_cast<int>(t) / 60, static_cast<int>(t) % 60);
  const std::string texts = textsOf(s);
  for (const std::string& want : {std::string("Town cleared"), "Time " + std::string(clock),
                                  "Cash earned $" + std::to_string(static_cast<int>(earned)), std::string("A new best time"),
                                  std::string("Soldiers 7/7")})
    EXPECT_NE(texts.find(want + "|"), std::string::npos) << want << " in " << texts;
  EXPECT_EQ(texts.find("Shoot|"), std::string::npos) << "the controls go with the win";

  // The game started again: the menu shows the Town's best.
  RunResult menu = runOverrun({GAME_CONTENT_DIR, "--store " + store + " --state -"},
                              "wait 5\nclick Play\nwait 60\nexpect-text \"Town best " + std::string(clock) + "\"\n");
  ASSERT_EQ(menu.status, 0) << menu.out;
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// The alarm gives a breath before the second squad: the streets stand empty for 20 s once the
// first squad is down, and the objective says more are coming.
TEST(Town, TheSecondSquadComesInAfterThePauseTheAlarmGives) {
  const std::string pause = testFile("_pause.json"), in = testFile("_in.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state-objects Enemy --state-components TownMission"},
                           "wait 10\npress Nest\nwait-seconds 28\nstate " + pause + "\nwait-seconds 17\nstate " + in + "\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto during = readState(pause);
  const auto& m = during["components"]["TownMission"][0]["fields"];
  ASSERT_EQ(m["down"], 3) << "the nest has taken the first squad by now";
  EXPECT_EQ(m["wave"], 2);
  EXPECT_GT(m["comingIn"].get<float>(), 0);
  EXPECT_LE(m["comingIn"].get<float>(), 20);
  EXPECT_EQ(during["objects"].size(), 0u) << "nobody in the streets during the pause";
  EXPECT_NE(textsOf(during).find("Alarm! More soldiers are on their way|"), std::string::npos) << textsOf(during);
  const auto after = readState(in);
  EXPECT_EQ(after["components"]["TownMission"][0]["fields"]["comingIn"], 0);
  EXPECT_EQ(after["objects"].size(), 2u) << "the runner and the gunner";
  EXPECT_NE(textsOf(after).find("Alarm! A gunner holds the gate|"), std::string::npos) << textsOf(after);
}

std::string firstSquadAt(int seed) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --seed " + std::to_string(seed) + " --state-objects Enemy --state -"},
                           "wait 3\n");
  EXPECT_EQ(r.status, 0) << r.out;
  std::string at;
  const auto s = r.state();
  for (const auto& o : s["objects"]) at += o["path"].get<std::string>() + o["position"].dump() + " ";
  EXPECT_FALSE(at.empty()) << r.out.substr(0, 400);
  return at;
}

TEST(Town, TheFirstSquadStandsWhereTheSeedSaysSoASecondRunMeetsItElsewhere) {
  const std::string one = firstSquadAt(1), again = firstSquadAt(1), two = firstSquadAt(2);
  EXPECT_EQ(one, again);
  EXPECT_NE(one, two);
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// The scope's own trigger: a round every 0.8 s while held, from the scope's camera.
TEST(Town, TheScopeFiresFromItsOwnCameraWhileItsShootIsHeld) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state-components TownRifle --state -"},
                           "wait 10\nclick Scope\nwait 5\npress Shoot\nwait-seconds 2\nrelease Shoot\nwait 5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  for (const auto& rifle : s["components"]["TownRifle"]) {
    if (rifle["path"] == "Tower/ScopePoint") {
      EXPECT_EQ(rifle["fields"]["Sight"], "ScopeCamera");
      EXPECT_EQ(rifle["fields"]["Rounds"], 3) << "at 0, 0.8 and 1.6 s";
    }
  }
  bool scope = false;
  for (const auto& rifle : s["components"]["TownRifle"]) scope = scope || rifle["path"] == "Tower/ScopePoint";
  EXPECT_TRUE(scope) << "the scope's rifle is live while the scope is chosen";
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

struct ShapeCase {
  int width, height;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class TownShadeShapes : public ::testing::TestWithParam<ShapeCase> {};

// Shot down on a phone held either way, the defeat's shade darkens the whole screen, not a
// landscape box in its middle.
TEST_P(TownShadeShapes, TheDefeatShadeCoversTheWholeScreen) {
  const ShapeCase c = GetParam();
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --size " + std::to_string(c.width) + "x" +
                                                  std::to_string(c.height) + " --dpi 403 --state -"},
                           "wait-seconds 60\nexpect-text \"Shot down\"\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  bool found = false;
  for (const auto& e : s["ui"]) {
    if (e["path"] != "Canvas/DefeatShade") continue;
    found = true;
    const auto& rect = e["rect"];
    EXPECT_LE(rect[0].get<float>(), 0);
    EXPECT_LE(rect[1].get<float>(), 0);
    EXPECT_GE(rect[2].get<float>(), c.width);
    EXPECT_GE(rect[3].get<float>(), c.height);
  }
  EXPECT_TRUE(found) << "the shade is on screen";
}

INSTANTIATE_TEST_SUITE_P(Phones, TownShadeShapes, ::testing::Values(ShapeCase{1080, 2340}, ShapeCase{2340, 1080}),
                         [](const auto& p) { return std::to_string(p.param.width) + "x" + std::to_string(p.param.height); });

}  // namespace
}  // namespace ovr::test
