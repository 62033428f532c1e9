// The Flight scene through the headless runner: reached from the menu and left
// again, flown by the touch controls, and the scripted flight of the README.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include <cstdio>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

RunResult fly(const std::string& script, const std::string& extra = "") {
  return runOverrun({GAME_CONTENT_DIR, "--scene Flight --state - " + extra}, script);
}

const nlohmann::json& componentAt(const nlohmann::json& state, const std::string& cls, const std::string& path) {
  for (const auto& c : state["components"][cls])
    if (c["path"] == path) return c;
  throw std::runtime_error("no " + cls + " at " + path);
}

std::string labelText(const nlohmann::json& state, size_t i) { return state["labels"][i]["text"]; }

TEST(FlightScene, TheMenusFlyButtonOpensItAndItsMenuButtonGoesBack) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -"},
                           "wait 2\nclick Fly\nwait-seconds 2\nexpect-text \"Bomb & rocket\"\nclick Menu\nwait-seconds 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.state()["scene"], "Scene");
}

TEST(FlightScene, TheTouchStickAndButtonsFeedTheAircraftsAxes) {
  // The stick's centre is 120 px in from the bottom-left corner; its knob reaches 80 px.
  RunResult r = fly("wait 5\ntouch down 1 120 120\ntouch move 1 200 200\npress \"Throttle -\"\nwait-seconds 0.5\n"
                    "release \"Throttle -\"\nclick \"Bomb & rocket\"\nwait 2\n",
                    "--state-components ControlSurface Airplane --state-objects AirStore");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  // Pushed up and to the right: nose down, roll right.
  EXPECT_LT(componentAt(s, "ControlSurface", "Airplane/Elevator")["fields"]["deflection"].get<float>(), -0.5f);
  EXPECT_LT(componentAt(s, "ControlSurface", "Airplane/AileronLeft")["fields"]["deflection"].get<float>(), -0.5f);
  EXPECT_GT(componentAt(s, "ControlSurface", "Airplane/AileronRight")["fields"]["deflection"].get<float>(), 0.5f);
  EXPECT_NEAR(componentAt(s, "Airplane", "Airplane")["fields"]["throttle"].get<float>(), 0.5f, 0.02f);
  EXPECT_EQ(labelText(s, 1), "Throttle: 50.0%");
  // Both stores let go: they hang under no station any more.
  int released = 0;
  for (const auto& o : s["objects"]) released += o["path"] == "Bomb" || o["path"] == "Rocket";
  EXPECT_EQ(released, 2) << s["objects"].dump();
}

TEST(FlightScene, ItLandsOnItsWheelsWithLittleThrottleAndTheStickALittleBack) {
  // Off the runway as in the scripted flight, then a fifth of the throttle and the
  // stick a fifth back (a touch stick or a controller holds it there): it settles
  // into a glide and puts its wheels on the grass far down the field; the stick
  // let go, the nose wheel comes down too.
  RunResult r = fly("wait-seconds 8\nkey down S\nwait-seconds 1\nkey up S\nwait-seconds 9\nkey down S\n"
                    "wait-seconds 0.5\nkey up S\nwait-seconds 11.5\nkey down LeftAlt\nwait-seconds 0.8\nkey up LeftAlt\n"
                    "axis Vertical -0.2\nwait-seconds 62\naxis Vertical 0\nwait-seconds 10\n",
                    "--state-objects Aircraft --state-components WheelCollider StrikeMission");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  const auto& plane = s["objects"][0];
  // Resting on its gear, not on its belly (0.1 m) nor in the air.
  EXPECT_NEAR(plane["position"][1].get<float>(), 1.1f, 0.3f) << plane.dump();
  for (const auto& wheel : s["components"]["WheelCollider"]) EXPECT_TRUE(wheel["fields"]["isGrounded"].get<bool>()) << wheel.dump();
  EXPECT_EQ(s["components"]["StrikeMission"][0]["fields"]["wrecked"], false) << "a gentle touch is no wreck";
}

TEST(FlightScene, TheRunnerLaunchesTheDroneAgainWithOrWithoutASpeed) {
  RunResult r = fly("wait 2\ncall Shooter.Launch\ncall Shooter.Launch 30\nwait 1\n", "--state-components Shooter");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(componentAt(r.state(), "Shooter", "Catapult/Drone")["fields"]["launchSpeed"], 30);
}

TEST(FlightScene, TheScriptedFlightTakesOffClimbsAndHitsAGroundTarget) {
  std::ifstream file(std::string(PROJECT_DIR) + "/scripts/demo_flight.txt");
  const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(script.empty());
  RunResult r = fly(script, "--state-objects Aircraft");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  // The bomb's tumble follows from its object's identifier, so the scene's make-up decides it:
  // this one takes one of the column.
  EXPECT_EQ(s["tags"]["GroundTarget"], 7) << "one of the eight targets is destroyed";
  const auto& plane = s["objects"][0];
  ASSERT_EQ(plane["tag"], "Aircraft");
  EXPECT_GT(plane["position"][1].get<float>(), 200) << "it ends its climb above 200 m";
  EXPECT_GT(plane["position"][2].get<float>(), 1400) << "down the runway's line";
}

bool showsText(const nlohmann::json& state, const std::string& text) {
  for (const auto& e : state["ui"])
    if (e.contains("text") && e["text"].is_string() && e["text"] == text) return true;
  return false;
}

TEST(FlightScene, TheCounterCountsTheTargetsTheScriptedFlightDestroysAndTheStoresLeft) {
  std::ifstream file(std::string(PROJECT_DIR) + "/scripts/demo_flight.txt");
  const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  RunResult r = fly(script, "--state-components StrikeMission");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  EXPECT_TRUE(showsText(s, "Targets 1/8"));
  EXPECT_TRUE(showsText(s, "Stores: 3 loads left")) << "one of four loads let go";
  EXPECT_TRUE(showsText(s, "Bomb & rocket")) << "the release button says what it drops";
  const auto& mission = s["components"]["StrikeMission"][0]["fields"];
  EXPECT_EQ(mission["wrecked"], false);
  EXPECT_EQ(mission["finished"], false);
}

// Off the runway, then the nose held down into the ground at full throttle.
TEST(FlightScene, DivingIntoTheGroundWrecksTheAircraftPaysNothingAndTryAgainLoadsTheFieldAfresh) {
  const std::string store = testFile("_crash.db"), crashed = testFile("_crashed.json");
  std::remove(store.c_str());
  RunResult r = fly("wait-seconds 8\nkey down S\nwait-seconds 1\nkey up S\nwait-seconds 9\nkey down W\n"
                    "wait-seconds 20\nkey up W\nstate " + crashed + "\nexpect-text Crashed\nclick \"Try again\"\nwait 120\n",
                    "--store " + store + " --state-components StrikeMission");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = readState(crashed);
  const auto& mission = s["components"]["StrikeMission"][0]["fields"];
  EXPECT_EQ(mission["wrecked"], true);
  EXPECT_EQ(mission["finished"], false);
  EXPECT_TRUE(showsText(s, "Try again"));
  EXPECT_FALSE(showsText(s, "Bomb & rocket")) << "the flight controls go with the wreck";
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500) << "a wreck pays nothing";
  EXPECT_FALSE(s["store"].contains("FlightBestTime"));
  const auto again = r.state();
  EXPECT_EQ(again["scene"], "Flight");
  EXPECT_EQ(again["components"]["StrikeMission"][0]["fields"]["wrecked"], false);
}

std::string parkedTargetsAt(int seed) {
  RunResult r = fly("wait 3\n", "--seed " + std::to_string(seed) + " --state-objects GroundTarget");
  EXPECT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  std::string at;
  for (const auto& o : s["objects"]) at += o["path"].get<std::string>() + o["position"].dump() + " ";
  EXPECT_FALSE(at.empty());
  return at;
}

TEST(FlightScene, TheParkedTargetsStandWhereTheSeedSaysSoASecondRunFindsThemElsewhere) {
  const std::string one = parkedTargetsAt(1), again = parkedTargetsAt(1), two = parkedTargetsAt(2);
  EXPECT_EQ(one, again);
  EXPECT_NE(one, two);
}

struct SlipCase {
  const char* scene;
  const char* message;
};
void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.scene; }

class WingAssetSlips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(WingAssetSlips, StopTheRunNamingTheFileTheObjectAndTheField) {
  RunResult r = runOverrun({FLIGHT_SLIPS_DIR, std::string("--scene ") + GetParam().scene}, "wait 1\n");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find(std::string(GetParam().scene) + ".json: " + GetParam().message), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WingAssetSlips,
    ::testing::Values(
        SlipCase{"unordered", "Curves: WingCurves: lift: key 2 at 16 is not after the key before it"},
        SlipCase{"missing", "Body/Wing: SimpleWing: wing: unknown template 'no_such_curves'"},
        SlipCase{"wrong_asset", "Body/Wing: SimpleWing: wing: template 'not_curves' has no component of the field's type"}),
    [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace ovr::test
