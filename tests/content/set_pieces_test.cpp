// The shipped scenes' set pieces seen working where a player meets them: the
// level arrangements' turrets, radar, searchlight, laser tower, barrels,
// barricade, medkits and fires; the player's rocket pod, sight, drone and hurt
// sound; the menu's and garage's cameras, the advert keepers and the side-arm
// switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// A designer slip (a reference left unset) skips its step with an error line.
void expectNoSkippedSteps(const RunResult& r) {
  // The message shows only the first 2000 characters of the output, so the skipped step itself may
  // lie further on. As an EXPECT, it lets the calling test go on to its own checks.
  EXPECT_EQ(r.out.find("step skipped"), std::string::npos) << r.out.substr(0, 2000);
}

// Every run of these tests goes through here, so a skipped step fails a test even where its own
// checks would pass. `args` follows the state option and may add more options.
RunResult play(const std::string& args, const std::string& script) {
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--state - " + args}, script);
  expectNoSkippedSteps(r);
  return r;
}

// Level n played from its own stored key, as if the one before had been won.
RunResult level(int n, const std::string& classes, const std::string& script) {
  // Level 3, for example, gets "store int LevelF2 1" ahead of its script, so the key is in the
  // store before the first step that follows. Level 1 has no level before it and needs no key.
  std::string unlock = n > 1 ? "store int LevelF" + std::to_string(n - 1) + " 1\n" : "";
  // The class list ends the arguments, so `classes` may name several classes with spaces between
  // them.
  return play("--scene Scene3 --level " + std::to_string(n) + " --state-components " + classes, unlock + script);
}

// `at` throws on an absent key, so a class that was asked for must be in the state even with
// nothing alive: the checks for an empty list rely on that. The result refers into `state`, so
// keep the state in a variable if the reference is used after the same expression.
const json& components(const json& state, const std::string& cls) { return state.at("components").at(cls); }

// `rfind` from position 0 can match only at the start of the path, and each match adds 1. A prefix
// ending in "/" counts what lies below an object and leaves out the object itself.
size_t countUnder(const json& list, const std::string& prefix) {
  size_t n = 0;
  for (const json& c : list) n += c["path"].get<std::string>().rfind(prefix, 0) == 0;
  return n;
}

float yaw(const json& entry) { return entry["rotation"][1].get<float>(); }
float distance(const json& a, const json& b) {
  float d = 0;
  for (int i = 0; i < 3; ++i) d += std::pow(a[i].get<float>() - b[i].get<float>(), 2.0f);
  return std::sqrt(d);
}

TEST(LevelSetPieces, TheTurretsOfLevelThreeFireOnTheZombiesAndTheRadarTurns) {
  std::string early = testFile("_early.json");
  // The first state is taken after 30 frames and the second 12 seconds later: the dish is judged
  // by the difference between them, the turrets by the second alone.
  RunResult r = level(3, "TurretController RotetWopan moveGun CameraMatortovu",
                      "wait 30\nstate " + early + "\nwait-seconds 12\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json a = readState(early), b = r.state();
  ASSERT_EQ(components(b, "TurretController").size(), 2u);
  // One turret holding a target at the end is enough; the other may have nothing in range.
  bool fired = false;
  for (const json& t : components(b, "TurretController")) fired = fired || !t["fields"]["target"].is_null();
  EXPECT_TRUE(fired) << "a turret took a zombie that came in range";
  EXPECT_NE(components(a, "RotetWopan")[0]["rotation"][2], components(b, "RotetWopan")[0]["rotation"][2])
      << "the dish spins about its own forward axis";
  // The searchlight at (16, 2.5, -8) faces the gate at (0, 1, 24): a yaw of atan2(-16, 32).
  EXPECT_NEAR(yaw(components(b, "moveGun")[0]), 360 - 26.6, 1.5);
  const json& drone = components(b, "CameraMatortovu")[0];
  // A loose bound: the camera may move about, but must not run off from where it was in the early
  // state.
  EXPECT_LT(distance(drone["position"], components(a, "CameraMatortovu")[0]["position"]), 100);
  EXPECT_EQ(drone["fields"]["Follwo"], "Arrangements/Slot2/Radar/Dish/Tip");
}

TEST(LevelSetPieces, BarrelsBarricadeGuidesAndFires) {
  RunResult barrels = level(2, "HaethEnemeyBrg Dmon DstroeEffcet", "wait 5\n");
  ASSERT_EQ(barrels.status, 0) << barrels.out;
  json s = barrels.state();
  EXPECT_EQ(components(s, "HaethEnemeyBrg").size(), 3u);
  for (const json& d : components(s, "Dmon")) EXPECT_EQ(d["fields"]["tag"], "Barrel") << "Dmon took its object's tag";
  EXPECT_TRUE(components(s, "DstroeEffcet").empty()) << "the entry guide is gone on its first frame";

  RunResult stack = level(5, "BoxCollider", "wait 5\n");
  ASSERT_EQ(stack.status, 0) << stack.out;
  EXPECT_EQ(countUnder(components(stack.state(), "BoxCollider"), "Arrangements/Slot4/Barricade/"), 8u)
      << "a 4 by 2 by 1 stack of crates";

  std::string first = testFile("_fire.json");
  // Two states 30 frames apart, so that a changing light can be told from one that merely has a
  // range within the limits.
  RunResult fires = level(10, "Bonfire Light", "wait 2\nstate " + first + "\nwait 30\n");
  ASSERT_EQ(fires.status, 0) << fires.out;
  json f0 = readState(first), f1 = fires.state();
  size_t flickering = 0;
  // Index i must mean the same light in both states, so this relies on the list keeping its order
  // and length between them.
  for (size_t i = 0; i < components(f1, "Light").size(); ++i) {
    const json& light = components(f1, "Light")[i];
    if (light["path"].get<std::string>().find("/Fire") == std::string::npos) continue;
    float range = light["fields"]["range"];
    EXPECT_GT(range, 10 - 1e-3);
    EXPECT_LT(range, 15 + 1e-3);
    // Adds 1 for a fire whose range differs between the states. The total must be exactly two, so
    // a fire that is missing or stuck fails the test.
    flickering += range != components(f0, "Light")[i]["fields"]["range"].get<float>();
  }
  EXPECT_EQ(flickering, 2u) << "both camp fires flicker";
}

TEST(LevelSetPieces, ALaserTowerBurnsAZombieAndAMedkitFoldsWhenTouched) {
  std::string touched = testFile("_touched.json");
  // The tower burns what comes near the player; a state each second shows its beam at work.
  std::string later;
  for (int i = 0; i < 10; ++i) later += "wait-seconds 1\nstate " + testFile("_" + std::to_string(i) + ".json") + "\n";
  RunResult r = level(7, "LineRenderer HealDamege", "wait 5\nspawn zombie 12 0 0\nwait 3\nstate " + touched + "\n" + later);
  ASSERT_EQ(r.status, 0) << r.out;
  json s = readState(touched);
  ASSERT_EQ(components(s, "HealDamege").size(), 2u);
  for (const json& kit : components(s, "HealDamege")) {
    bool right = kit["path"] == "Arrangements/Slot6/MedkitRight";
    EXPECT_EQ(kit["fields"]["Bady"].is_null(), right) << kit["path"] << ": the cross goes with the touch";
  }
  size_t beams = 0;
  for (int i = 0; i < 10; ++i) {
    json at = readState(testFile("_" + std::to_string(i) + ".json"));
    if (countUnder(components(at, "LineRenderer"), "Arrangements/Slot6/LaserTower/") == 0) continue;
    ++beams;
    EXPECT_EQ(components(at, "LineRenderer")[0]["fields"]["points"].size(), 2u);
  }
  EXPECT_GE(beams, 1u) << "the beam shows while the tower holds a zombie";
}

// A folded medkit has no cross left to take: a second zombie over it is no error.
TEST(LevelSetPieces, AMedkitTouchedAgainAfterFoldingStaysFolded) {
  RunResult r = level(7, "HealDamege", "wait 5\nspawn zombie 12 0 0\nwait-seconds 2\nspawn zombie 12 0 0\nwait-seconds 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const json state = r.state();
  size_t folded = 0;
  for (const json& kit : components(state, "HealDamege"))
    if (kit["path"] == "Arrangements/Slot6/MedkitRight") folded += kit["fields"]["Bady"].is_null();
  EXPECT_EQ(folded, 1u) << "the right medkit, touched twice, shows no cross";
}

TEST(PlayerSetPieces, HoldingRocketsLaunchesEveryFrameAndTheShotsExpire) {
  std::string held = testFile("_held.json");
  // At 60 frames a second the 30 held frames last half a second, less than a rocket's two, so none
  // has expired in the first state. The 3.5 seconds after the release outlast them all. The bound
  // of 25 leaves a few frames of slack.
  RunResult r = play("--scene Scene3 --level 1 --state-components Rooket FierShoot Destro Dameg CameraGanFollwr CameraCantrol",
                     "wait 30\npress Rockets\nwait 30\nstate " + held + "\nrelease Rockets\nwait-seconds 3.5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json during = readState(held), after = r.state();
  EXPECT_EQ(components(during, "Rooket").size(), 1u);
  EXPECT_EQ(components(during, "FierShoot").size(), 1u);
  EXPECT_GE(components(during, "Destro").size(), 25u) << "a rocket a frame, alive for two seconds";
  EXPECT_GE(components(during, "Dameg").size(), 25u) << "a grenade a frame";
  EXPECT_TRUE(components(after, "Rooket").empty()) << "the pod is off once the button is let go";
  EXPECT_TRUE(components(after, "Destro").empty());
  EXPECT_TRUE(components(after, "Dameg").empty());
  EXPECT_EQ(components(after, "CameraGanFollwr")[0]["fields"]["Gun"], "Player0/Roof/Aim/GunMount/Mount");
  EXPECT_EQ(components(after, "CameraCantrol")[0]["fields"]["CameraFollowObj"], "Player0/DroneAnchor");
}

TEST(PlayerSetPieces, TheHurtSoundIsHeardWhenAZombieStrikes) {
  std::string wavPath = testFile(".wav");
  std::string script;
  // Thirty states, one every 30 frames, cover 900 frames, or 15 seconds, and place the first blow
  // to within half a second.
  for (int i = 1; i <= 30; ++i) script += "wait 30\nstate " + testFile("_" + std::to_string(i) + ".json") + "\n";
  RunResult r = play("--scene Scene3 --level 1 --state-components EffectBulletDameg Herth --audio-out " + wavPath, script);
  ASSERT_EQ(r.status, 0) << r.out;
  double hitBefore = -1, hitBy = -1;
  // Stops at the first state with health below 1000. `hitBefore` is then the time of the last
  // state at full health, so the blow fell between the two times.
  for (int i = 1; i <= 30 && hitBy < 0; ++i) {
    json s = readState(testFile("_" + std::to_string(i) + ".json"));
    if (components(s, "Herth")[0]["fields"]["Haelth"].get<float>() < 1000) hitBy = s["time"].get<double>();
    else hitBefore = s["time"].get<double>();
  }
  ASSERT_GT(hitBy, 0) << "a zombie reached the player in 15 seconds";
  json last = r.state();
  // The field is used as the second at which the sound started. The same number then picks the
  // place in the recording, so game time and recording must count from the same start.
  float started = components(last, "EffectBulletDameg")[0]["fields"]["tiemEnd"];
  EXPECT_GT(started, hitBefore - 1e-3) << "the hurt sound started with the first blow";
  audio::WavData wav = audio::readWav(wavPath);
  EXPECT_GT(energy(wav, started, started + 0.2).both(), 1e-4) << "and is heard in the mix";
}

TEST(MenuSetPieces, TheKeeperStaysAcrossScenesAndPokesItsBannerEveryFrame) {
  // Loading Scene a second time brings in its own keeper beside the one that stayed, which is the
  // case the count of one checks.
  RunResult r = play("--scene Scene --state-components ADbanrScript banreAD ADinstetionScript",
                     "wait 10\nload Garage\nwait 10\nload Scene\nwait 10\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s = r.state();
  EXPECT_EQ(components(s, "ADbanrScript").size(), 1u) << "the second keeper is gone at the end of its first frame";
  EXPECT_EQ(components(s, "ADinstetionScript").size(), 1u);
  // Ten frames in each of three scenes make the 30 lines expected at least.
  size_t pokes = 0;
  for (const json& line : s["log"]) pokes += line == "is banner is show";
  EXPECT_GE(pokes, 30u) << "once a frame, in every scene";
}

TEST(MenuSetPieces, DraggingOrbitsTheMenuCameraAndTheCarView) {
  std::string still = testFile("_still.json");
  RunResult r = play("--scene Scene --state-components moveCamer cameratransform",
                     "wait 5\nstate " + still + "\npointer 640 500\nkey down Mouse0\naxis \"Mouse X\" 3\nwait 10\n"
                     "key up Mouse0\naxis \"Mouse X\" 0\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json before = readState(still), after = r.state();
  const json& rig0 = components(before, "moveCamer")[0];
  const json& rig1 = components(after, "moveCamer")[0];
  EXPECT_GT(distance(rig0["position"], rig1["position"]), 1) << "the rig moved round the podium";
  EXPECT_NEAR(distance(rig1["position"], json{0, 0, 2}), 11.4, 0.05) << "at the orbit's distance";

  std::string dragged = testFile("_dragged.json");
  RunResult car = play("--scene Scene --state-components cameratransform",
                       "wait 5\nclick Cars\nwait 5\npointer 640 300\nkey down Mouse0\nwait 1\naxis \"Mouse X\" 2\nwait 10\n"
                       "state " + dragged + "\nkey up Mouse0\nwait 10\n");
  ASSERT_EQ(car.status, 0) << car.out;
  json mid = readState(dragged), end = car.state();
  const float turned = components(mid, "cameratransform")[0]["fields"]["currentX"];
  EXPECT_GT(turned, 30) << "the drag on the car view orbits the car camera";
  EXPECT_FLOAT_EQ(components(end, "cameratransform")[0]["fields"]["currentX"].get<float>(), turned)
      << "let go, the camera ignores the mouse";
}

TEST(MenuSetPieces, TheSideArmButtonSwitchesTheTwoWeapons) {
  RunResult r = play("--scene Scene --state-components NextWapen --state-objects ShopGun",
                     "wait 5\nclick Upgrades\nwait 2\nclick \"Side arm\"\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(components(r.state(), "NextWapen")[0]["fields"]["Namber"], 1);
  bool grenadeShown = false;
  // A second run repeats the same clicks, this time listing the mesh renderers, to see the
  // launcher itself and not just the number that selects it.
  RunResult shown = play("--scene Scene --state-components MeshRenderer",
                         "wait 5\nclick Upgrades\nwait 2\nclick \"Side arm\"\nwait 2\n");
  // Kept in a variable because the loop walks a reference into it.
  json shownState = shown.state();
  for (const json& m : components(shownState, "MeshRenderer"))
    grenadeShown = grenadeShown || m["path"] == "GunStage/SideArms/GrenadeLauncher/Tube";
  EXPECT_TRUE(grenadeShown);
}

TEST(GarageSetPieces, AnArrowKeyWalksTheCameraAQuarterTurnAndTheSceneBannerLoads) {
  std::string front = testFile("_front.json");
  RunResult r = play("--scene Garage --state-components CameraMator adBanare",
                     "wait 5\nstate " + front + "\nkey tap LeftArrow\nwait 5\nwait-seconds 1.5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s0 = readState(front), s1 = r.state();
  const json& a = components(s0, "CameraMator")[0];
  const json& b = components(s1, "CameraMator")[0];
  // The camera starts at z = -7.5 and must end at x = 7.5 or -7.5 with z = 0: the same distance
  // from the centre, a quarter turn on. `abs` accepts either direction.
  EXPECT_NEAR(a["position"][2].get<float>(), -7.5, 0.05);
  EXPECT_NEAR(std::abs(b["position"][0].get<float>()), 7.5, 0.05) << "a quarter turn round the cars";
  EXPECT_NEAR(b["position"][2].get<float>(), 0, 0.05);
  bool loaded = false;
  for (const json& line : s1["log"]) loaded = loaded || line == "HandleAdLoaded event received";
  EXPECT_TRUE(loaded) << "the garage's scene banner";
}

TEST(OpeningSetPieces, TheAdvertManagerStaysForTheRun) {
  // No scene is named, so the run begins at the opening, and the click on Play leads to the menu.
  // The manager must have lived through that change of scene.
  RunResult r = play("--state-components AdsManager", "wait 5\nclick Play\nwait 120\nwait 10\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s = r.state();
  EXPECT_EQ(s["scene"], "Scene");
  ASSERT_EQ(components(s, "AdsManager").size(), 1u);
  EXPECT_EQ(components(s, "AdsManager")[0]["path"], "AdsManager");
}

TEST(GunSetPieces, GunTwoCarriesTheSingleMuzzleGunOverItsTwin) {
  // The gun number is set directly, before the first wait, so no purchase in the shop is needed.
  RunResult r = play("--scene Scene3 --level 1 --state-components FierOneGun FierGan",
                     "set CantrollGun.numbreGunChange 2\nwait 30\npress Fire\nwait 30\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s = r.state();
  ASSERT_EQ(components(s, "FierOneGun").size(), 1u);
  EXPECT_EQ(components(s, "FierOneGun")[0]["path"], "Player0/Roof/Aim/GunMount/Mount/Gun2/Unit1");
  EXPECT_EQ(components(s, "FierGan").size(), 1u);
  EXPECT_GT(components(s, "FierOneGun")[0]["fields"]["floatSliderGunFier"].get<float>(), 5) << "it heats as it fires";
}

}  // namespace
}  // namespace ovr::test

namespace ovr::test {
namespace {

// The soldiers' impacts are triggers without a body; the car's hit volume rides
// on a body of its own, so an impact that lands on the car still wounds it.
TEST(PlayerSetPieces, ASoldiersImpactOnTheCarWoundsIt) {
  // Both impacts land where level 1 puts its player, at x -3.6 and z -12, one unit up. Two frames
  // pass after each.
  RunResult r = play("--scene Scene3 --level 1 --state-components Herth",
                     "wait 30\nspawn soldier_impact -3.6 1 -12\nwait 2\nspawn soldier_impact -3.6 1 -12\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  json s = r.state();
  // Full health is 1000, so 998 means that each impact counted once: one that wounded on every
  // frame of contact would take more, and so would a zombie's blow in this short run.
  EXPECT_FLOAT_EQ(components(s, "Herth")[0]["fields"]["Haelth"].get<float>(), 998) << "one a hit, two hits";
}

}  // namespace
}  // namespace ovr::test
