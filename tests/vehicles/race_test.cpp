// The race: the track's middle line, the records' keys and clock, and the race
// scene played through the runner and in-process: the countdown, the stick
// driving clear of the walls, a win paid and remembered, a loss in last place
// and on time, a car put back, and the read-outs' sizes at a phone's density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "backends/store/memory_store.h"
#include "flow/Cash.h"
#include "platform/physics.h"
#include "platform/vehicles.h"
#include "tests/support/game_world.h"
#include "tests/support/overrun_run.h"
#include "vehicles/RaceDirector.h"
#include "vehicles/TrackLine.h"
#include "vehicles/race_record.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// --- The track's middle line -------------------------------------------------

// A 40 x 20 rectangle, anticlockwise from the origin: 120 long.
TrackLine rectangle() {
  TrackLine line;
  line.build(std::vector<Vec3>{{0, 0, 0}, {0, 0, 40}, {-20, 0, 40}, {-20, 0, 0}});
  return line;
}

struct ProjectCase {
  const char* name;
  Vec3 at;
  float s;
  int segment;
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

class TrackLineProjects : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(TrackLineProjects, TheNearestPointOfTheLoopAlongItsLength) {
  const TrackLine line = rectangle();
  int segment = -1;
  EXPECT_NEAR(line.project(GetParam().at, segment), GetParam().s, 1e-3f);
  EXPECT_EQ(segment, GetParam().segment);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackLineProjects,
                         ::testing::Values(ProjectCase{"OnTheFirstSide", {0, 0, 10}, 10, 0},
                                           ProjectCase{"BesideTheFirstSideOutside", {3, 5, 25}, 25, 0},
                                           ProjectCase{"OnTheSecondSide", {-5, 0, 41}, 45, 1},
                                           ProjectCase{"OnTheLastSideNearTheEnd", {-2, 0, -1}, 118, 3},
                                           ProjectCase{"JustPastTheThirdCorner", {-19, 0, -0.5f}, 101, 3}));

TEST(TrackLine, PointsAndDirectionsWrapRoundTheLoop) {
  const TrackLine line = rectangle();
  EXPECT_FLOAT_EQ(line.length(), 120);
  const Vec3 p = line.pointAt(130);  // 10 into the second lap
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.z, 10, 1e-4f);
  const Vec3 back = line.pointAt(-10);  // 10 behind the start: on the last side
  EXPECT_NEAR(back.x, -10, 1e-4f);
  EXPECT_NEAR(back.z, 0, 1e-4f);
  const Vec3 d = line.directionAt(50);  // along the second side, toward -x
  EXPECT_NEAR(d.x, -1, 1e-5f);
  EXPECT_NEAR(d.z, 0, 1e-5f);
  EXPECT_EQ(line.waypointAfter(39), 1);
  EXPECT_EQ(line.waypointAfter(119), 0);
}

TEST(TrackLine, ACarMovedFarFromItsLastStretchIsFoundWhereverItIs) {
  // 100 x 60: the far side lies 60 from the first.
  TrackLine line;
  line.build(std::vector<Vec3>{{0, 0, 0}, {0, 0, 100}, {-60, 0, 100}, {-60, 0, 0}});
  int segment = 0;
  // Beside the first side, searching no further than it: found there.
  EXPECT_NEAR(line.projectNear({1, 0, 20}, segment, 0), 20, 1e-3f);
  EXPECT_EQ(segment, 0);
  // Put back on the far side: the window misses it, the whole loop does not.
  EXPECT_NEAR(line.projectNear({-60, 0, 50}, segment, 0), 210, 1e-3f);
  EXPECT_EQ(segment, 2);
}

// --- The records' keys and clock ---------------------------------------------

struct ClockCase {
  float seconds;
  const char* text;
};
class RaceClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RaceClock, ReadsMinutesSecondsAndTenthsRoundedDown) {
  EXPECT_EQ(raceClock(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceClock,
                         ::testing::Values(ClockCase{0, "0:00.0"}, ClockCase{9.99f, "0:09.9"},
                                           ClockCase{59.96f, "0:59.9"}, ClockCase{60, "1:00.0"},
                                           ClockCase{125.46f, "2:05.4"}, ClockCase{-3, "0:00.0"},
                                           ClockCase{NAN, "0:00.0"}));

TEST(RacePlaces, TakeTheirEnglishEndings) {
  const std::vector<std::pair<int, const char*>> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {4, "4th"},
                                                           {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                           {22, "22nd"}, {111, "111th"}, {103, "103rd"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(placeName(place), text) << place;
}

struct RecordLog : DebugLog {
  std::vector<std::string> lines;
  void line(std::string_view text) override { lines.emplace_back(text); }
};

TEST(RaceRecords, AStoredValueNoRaceCouldSetReadsAsNoRecordAndIsNamed) {
  const std::vector<float> broken = {NAN, -4, 0, 3601, INFINITY};
  for (float v : broken) {
    MemoryStore store;
    RecordLog log;
    store.setFloat(race_keys::kBestLap, v);
    store.setFloat(race_keys::kBestTime, 130.5f);
    store.setInt(race_keys::kBestPlace, 0);
    const RaceRecord r = loadRaceRecord(store, log);
    EXPECT_EQ(r.bestLap, 0) << v;
    EXPECT_FLOAT_EQ(r.bestTime, 130.5f) << "a sound key beside a broken one is kept";
    EXPECT_EQ(r.bestPlace, 0);
    ASSERT_EQ(log.lines.size(), 2u) << v;
    EXPECT_NE(log.lines[0].find("RaceBestLap"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("RaceBestPlace"), std::string::npos) << log.lines[1];
  }
}

// --- The race scene through the runner ----------------------------------------

const json* uiEntry(const json& state, const std::string& path) {
  for (const auto& e : state["ui"])
    if (e["path"] == path) return &e;
  return nullptr;
}

std::string textAt(const json& state, const std::string& path) {
  const json* e = uiEntry(state, path);
  return e ? e->value("text", "") : "<hidden>";
}

const json& director(const json& state) { return state["components"]["RaceDirector"][0]["fields"]; }

std::string clock(float seconds) {
  // An independent reading of the clock's rule: whole tenths, rounded down.
  const int tenths = static_cast<int>(std::floor(seconds * 10));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

constexpr float kCountdown = 3;
constexpr float kStartCash = 500;

TEST(Race, TheGridWaitsForTheCountdownThenTheStickDrivesClearOfTheWalls) {
  const std::string during = testFile("-countdown.json");
  // The stick held up from the first frame: nothing moves until "Go!".
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --state - --state-objects Player "
                                              "--state-components RaceDirector"},
                           "touch down 1 120 120\ntouch move 1 120 210\nwait-seconds 1.5\nstate " + during +
                               "\nwait-seconds 7.5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const json before = readState(during), after = r.state();
  EXPECT_EQ(textAt(before, "Canvas/Hud/Countdown"), "2");
  EXPECT_FALSE(director(before)["started"].get<bool>());
  EXPECT_EQ(textAt(before, "Canvas/Hud/Laps"), "Lap 1/3");
  EXPECT_EQ(textAt(before, "Canvas/Hud/Checkpoint"), "Checkpoint 1/5");
  const float z0 = before["objects"][0]["position"][2];
  // Six seconds of full throttle from "Go!": down the long straight, through the first
  // checkpoint, still by the road (its middle at x = 80, 16 wide; the cars start 3 m
  // either side of it and the rivals jostle) and never put back.
  const json& car = after["objects"][0]["position"];
  EXPECT_GT(car[2].get<float>(), z0 + 90) << "the car drove off at the start";
  EXPECT_NEAR(car[0].get<float>(), 80, 10) << "the straight holds a car driven straight";
  EXPECT_EQ(director(after)["resets"], 0) << "a car held straight met no wall";
  EXPECT_EQ(textAt(after, "Canvas/Hud/Laps"), "Lap 1/3");
  EXPECT_EQ(textAt(after, "Canvas/Hud/Checkpoint"), "Checkpoint 2/5");
  EXPECT_EQ(uiEntry(after, "Canvas/Hud/Countdown"), nullptr) << "the countdown is gone a second after the start";
}

TEST(Race, AWinPaysTheFirstPrizeAndItsRecordsShowNextTime) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --state - --state-components RaceDirector"},
                           "store float CashF 10000\nwait 5\ncall RacePilot.Engage\nwait-seconds 140\n"
                           "expect-text \"You win!\"\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const json s = r.state();
  const json& d = director(s);
  const float time = d["raceTime"], bestLap = d["bestLap"];
  EXPECT_TRUE(d["won"].get<bool>());
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Place"), "Place 1st / 4");
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Cash"), "Cash +$3000");
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Time"), "Time " + clock(time));
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Best"), "New best! Best time " + clock(time) + "  Best lap " + clock(bestLap));
  EXPECT_EQ(uiEntry(s, "Canvas/Hud/Clock/Time"), nullptr) << "the read-outs go with the result";
  // Paid into the wallet as stored, never onto the amount of a fresh process.
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 10000 + 3000);
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 10000 + 3000);
  EXPECT_FLOAT_EQ(s["store"]["RaceBestTime"].get<float>(), time);
  EXPECT_FLOAT_EQ(s["store"]["RaceBestLap"].get<float>(), bestLap);
  EXPECT_EQ(s["store"]["RaceBestPlace"], 1);
  // Three laps: the best of them is at most a third of the whole.
  EXPECT_LE(bestLap, time / 3);
  // From the first frame to the result: two to six minutes.
  EXPECT_GE(kCountdown + time, 120);
  EXPECT_LE(kCountdown + time, 360);

  // The game restarted: the race shows the best lap, the menu the best result.
  RunResult again = runOverrun({GAME_CONTENT_DIR, "--scene Race --state -", false}, "wait 10\n");
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(textAt(again.state(), "Canvas/Hud/Clock/Best"), "Best lap " + clock(bestLap));
  RunResult menu = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false}, "wait 5\n");
  ASSERT_EQ(menu.status, 0) << menu.out;
  EXPECT_EQ(textAt(menu.state(), "Canvas/MainMenu/RaceBest"), "Race best: 1st in " + clock(time));
}

// Millimetres of a capital letter: DejaVu Sans's capitals stand 1493/2048 of its size.
float capMillimetres(const json& text, float dpi) { return text["size"].get<float>() * 1493.0f / 2048 / dpi * 25.4f; }

struct Box {
  float x0, y0, x1, y1;
};
bool overlaps(const json& a, const json& b) {
  const Box p{a[0], a[1], a[2], a[3]}, q{b[0], b[1], b[2], b[3]};
  return std::min(p.x1, q.x1) > std::max(p.x0, q.x0) && std::min(p.y1, q.y1) > std::max(p.y0, q.y0);
}

// Every race text at least 1.5 mm tall, the figures 2 mm; no text under another control or text.
void expectReadable(const json& state, float dpi, const std::vector<std::string>& figures, const std::string& shape) {
  std::vector<const json*> texts, controls;
  for (const auto& e : state["ui"]) {
    const std::string path = e["path"];
    if (e["kind"] == "text" && !e["text"].get<std::string>().empty()) {
      texts.push_back(&e);
      const bool figure = std::find(figures.begin(), figures.end(), path) != figures.end();
      EXPECT_GE(capMillimetres(e, dpi), figure ? 2.0f : 1.5f) << shape << ": " << path << " '" << e["text"] << "'";
    }
    if (e["kind"] == "button") controls.push_back(&e);
  }
  for (const json* t : texts) {
    const std::string path = (*t)["path"];
    // A button's own label lies on it; every other text stays clear of it.
    for (const json* c : controls) {
      if (path.rfind((*c)["path"].get<std::string>() + "/", 0) == 0) continue;
      EXPECT_FALSE(overlaps((*t)["room"], (*c)["rect"])) << shape << ": " << path << " under " << (*c)["path"];
    }
    // The countdown stands over the middle of the screen, where nothing else reads.
    for (const json* u : texts) {
      if (u == t || u->at("path") == "Canvas/Hud/Countdown" || path == "Canvas/Hud/Countdown") continue;
      EXPECT_FALSE(overlaps((*t)["room"], (*u)["room"])) << shape << ": " << path << " over " << (*u)["path"];
    }
  }
}

const std::string kShapes[][2] = {{"1080 2340", "Portrait"}, {"2340 1080", "Landscape"}};

TEST(Race, ItsReadOutsAreLargeEnoughAndClearOfTheMenuButtonOnAPhone) {
  std::string script = "wait-seconds 4\n";
  for (const auto& [size, name] : kShapes) script += "screen " + size + " 403\nwait 1\nstate " + testFile(name + ".json") + "\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  for (const auto& [size, name] : kShapes) {
    const json s = readState(testFile(name + ".json"));
    ASSERT_NE(uiEntry(s, "Canvas/Hud/Laps"), nullptr) << name;
    expectReadable(s, 403, {"Canvas/Hud/Clock/Time", "Canvas/Hud/Place"}, name);
  }
}

TEST(Race, LeftStandingThePlayerFinishesLastLosesAndIsPaidNothing) {
  std::string script = "wait-seconds 179\nexpect-text \"Last place: race lost\"\n";
  for (const auto& [size, name] : kShapes) script += "screen " + size + " 403\nwait 1\nstate " + testFile(name + ".json") + "\n";
  const std::string result = testFile("-result.json");
  script += "screen 1280 720\nstate " + result + "\nclick \"Race again\"\nwait 5\n";
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --state - --state-components RaceDirector"}, script);
  ASSERT_EQ(r.status, 0) << r.out;
  const json s = readState(result);
  const json& d = director(s);
  // "Race again" lines the cars up for a new countdown.
  const json again = r.state();
  EXPECT_EQ(again["scene"], "Race");
  EXPECT_FALSE(director(again)["started"].get<bool>());
  EXPECT_NE(uiEntry(again, "Canvas/Hud/Countdown"), nullptr);
  EXPECT_FALSE(d["won"].get<bool>());
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Place"), "Place 4th / 4");
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Time"), "Not finished");
  EXPECT_EQ(textAt(s, "Canvas/Result/Box/Cash"), "Cash +$0");
  // The rivals were all home before the three minutes ran out.
  EXPECT_LT(d["raceTime"].get<float>(), 180);
  EXPECT_GE(kCountdown + d["raceTime"].get<float>(), 120);
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), kStartCash);
  EXPECT_FALSE(s["store"].contains("RaceBestTime")) << "no time without three laps";
  EXPECT_FALSE(s["store"].contains("RaceBestLap"));
  for (const auto& [size, name] : kShapes) {
    const json shaped = readState(testFile(name + ".json"));
    ASSERT_NE(uiEntry(shaped, "Canvas/Result/Box/Again"), nullptr) << name;
    expectReadable(shaped, 403, {}, name);
  }
}

TEST(Race, EachSeedLinesTheGridUpAfreshAndASeedReplaysItsOwn) {
  std::set<std::vector<int>> grids;
  auto gridOf = [](int seed) {
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --seed " + std::to_string(seed) +
                                                    " --state - --state-objects Player --state-components CarEngine"},
                             "wait 3\n");
    EXPECT_EQ(r.status, 0) << r.out;
    const json s = r.state();
    std::vector<int> zs{static_cast<int>(std::lround(s["objects"][0]["position"][2].get<float>()))};
    for (const auto& c : s["components"]["CarEngine"]) zs.push_back(static_cast<int>(std::lround(c["position"][2].get<float>())));
    return zs;
  };
  for (int seed = 1; seed <= 4; ++seed) grids.insert(gridOf(seed));
  EXPECT_GT(grids.size(), 1u) << "four seeds, one start order";
  EXPECT_EQ(gridOf(3), gridOf(3));
}

TEST(Race, TheQaPilotDrivesOnlyWithDeveloperSettingsOn) {
  const std::string start = testFile("-start.json");
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Race --no-dev-keys --state - --state-objects Player"},
                           "wait 5\nstate " + start + "\ncall RacePilot.Engage\nwait-seconds 8\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const json s = r.state(), before = readState(start);
  // Five seconds past "Go!", the player's car stands where the grid put it.
  const float z0 = before["objects"][0]["position"][2], z1 = s["objects"][0]["position"][2];
  EXPECT_NEAR(z1, z0, 1) << "nothing pushed the player's throttle";
  for (const auto& line : s["log"]) EXPECT_EQ(line.get<std::string>().find("RACE: the pilot"), std::string::npos);
}

// --- The race scene in-process ----------------------------------------------------

struct RaceWorld {
  GameWorld w{GAME_CONTENT_DIR, "Race"};
  RaceDirector& race = w.component<RaceDirector>("Race");
  RaceCheckpoints& checkpoints = w.component<RaceCheckpoints>("Race");
  Object& car = w.object("RaceCar");
};

TEST(RaceInProcess, ThreeMinutesWithoutFinishingLoseTheRace) {
  RaceWorld t;
  t.w.frames(2);
  t.race.timeLimit = 5;
  t.w.seconds(kCountdown + 4.9f);
  EXPECT_FALSE(t.race.finished);
  t.w.seconds(0.2f);
  EXPECT_TRUE(t.race.finished);
  EXPECT_FALSE(t.race.won);
  EXPECT_EQ(t.race.resultTitle->text(), "Time is up: race lost");
  EXPECT_EQ(t.race.resultCash->text(), "Cash +$0");
  EXPECT_FLOAT_EQ(Cash::CashF, kStartCash);
  EXPECT_TRUE(t.w.logged("RACE: Time is up: race lost"));
}

TEST(RaceInProcess, ACarTurnedOverIsPutBackUprightPastItsLastCheckpoint) {
  RaceWorld t;
  t.w.seconds(kCountdown + 0.5f);
  Object& gate = *t.checkpoints.checkpoints[0];
  Collider& body = *t.car.getComponent<Collider>();
  t.checkpoints.enterCheckpoint(gate, body);
  ASSERT_EQ(t.checkpoints.nextCheckpoint(), 1);
  const Vec3 at = t.car.transform().position();
  t.car.getComponent<Rigidbody>()->teleport(at + Vec3{0, 1, 0}, Quat::euler(0, 0, 180));
  t.w.seconds(0.8f);
  EXPECT_EQ(t.race.resets, 0) << "a second on its roof first";
  t.w.seconds(0.5f);
  ASSERT_EQ(t.race.resets, 1);
  // The first checkpoint stands on the east straight (x = 80), which runs toward +z:
  // 5 m past it, upright and facing along it.
  const Vec3 p = t.car.transform().position(), g = gate.transform().position();
  EXPECT_NEAR(p.x, 80, 0.5f);
  EXPECT_NEAR(p.z, g.z + 5, 1.0f);
  EXPECT_GT(t.car.transform().up().y, 0.95f);
  EXPECT_GT(t.car.transform().forward().z, 0.95f);
  EXPECT_TRUE(t.w.logged("RACE: RaceCar put back at Checkpoint0"));
}

TEST(RaceInProcess, ARivalStuckForThreeSecondsIsPutBack) {
  RaceWorld t;
  t.w.frames(2);
  CarEngine& rival = *t.race.rivals[1];
  rival.maxMotorTorque = 0;  // it stands where the grid put it
  t.w.seconds(kCountdown + 2.8f);
  EXPECT_EQ(t.race.resets, 0);
  t.w.seconds(0.4f);
  EXPECT_EQ(t.race.resets, 1);
  EXPECT_TRUE(t.w.logged("RACE: Rival1 put back at"));
}

}  // namespace
}  // namespace ovr::test
