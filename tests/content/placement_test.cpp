// Every component class of the game is met live by a player: a run of a shipped
// scene, played as a player would, shows it active and enabled in the runner's
// component state. Each class is given to the run that first shows it; the runs
// that need more than loading a scene (a held button, a view switched on, a level
// won) say so by their name, and the table says which classes only they reach.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/registry.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// Classes no run can show live, each with the reason.
const std::map<std::string, std::string> kNeverLive = {
    {"WingCurves", "a data asset: the wings' lift and drag curves, in a template that the wing's field names; it "
                   "lives in no scene object"},
};

struct Reach {
  const char* name;
  const char* args;
  // Script lines; "SNAP" writes the state there.
  std::string script;
  std::vector<const char*> shows;  // the classes this run is the first to show live
};
void PrintTo(const Reach& r, std::ostream* os) { *os << r.name; }

std::string every(int times, const std::string& lines) {
  std::string out;
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

// Levels 2 to 10 show their own arrangement once the level before is won.
std::string levelsWon() {
  std::string out;
  for (int k = 1; k <= 19; ++k) out += "store int LevelF" + std::to_string(k) + " 1\n";
  return out;
}

std::string level(int) { return levelsWon() + "wait 5\ncall buttenFier.fierStar\n" + every(3, "wait-seconds 4\nSNAP\n"); }

const std::vector<Reach>& reaches() {
  static const std::vector<Reach> all = {
      // The scenes as they load and run, with nothing touched.
      {"Loading", "--scene loading", every(4, "wait-seconds 2\nSNAP\n"), {"AdsManager", "LoadingBarScript"}},
      {"Menu", "--scene Scene", every(4, "wait-seconds 2\nSNAP\n"),
       {"ADbanrScript", "ADinstetionScript", "CameraNext", "CameraWheel", "CantrollGun", "Cash", "LEVELNEXT", "LoadingScreen",
        "MainMenuView", "ManagerCar", "ManegerLevelMian", "MiniMian", "ModeRecord", "NextWapen", "RaceRecordLabel",
        "Turrets1", "adsManagerRewrd", "banreAD", "cantrollButten", "cmaera", "moveCamer", "nemberManergr", "LevelBest",
        "ShopArrival"}},
      {"Garage", "--scene Garage", every(4, "wait-seconds 2\nSNAP\n"), {"ADDWheel", "CameraMator", "OpenLeval", "adBanare"}},
      {"ShopShortOfCash", "--scene Scene", "wait 2\nclick Cars\nwait 2\nclick >\nwait 2\nclick Buy\nwait 2\nSNAP\n",
       {"ClosePanel", "ShopCard"}},
      {"Race", "--scene Race", every(4, "wait-seconds 2\nSNAP\n"),
       {"CameraCantrool", "CantrollMobeli", "CarWheel", "CheckPointEvent", "FixedTouchField", "LapBoard", "Path",
        "RaceDirector", "RacePilot"}},
      {"Flight", "--scene Flight", every(4, "wait-seconds 2\nSNAP\n"),
       {"Airplane", "ControlSurface", "Engine", "GearVisuals", "GroundTarget", "HeadsUpDisplay", "LookAt", "Shooter",
        "SimpleWing", "StoresMagazine", "StrikeMission", "Weapon", "WeaponDropper"}},
      // The QA pilot flying the strike: take-off, the first pass at the column and the turn back.
      {"FlightPilot", "--scene Flight", "wait 5\ncall FlightPilot.Engage\n" + every(4, "wait-seconds 15\nSNAP\n"),
       {"FlightPilot"}},
      {"Town", "--scene Town", every(4, "wait-seconds 2\nSNAP\n"),
       {"AIEnemy", "ControlHints", "ControlSet", "Destro", "DriveControls", "FieldOfView2", "FierGan", "FixedButton",
        "GunTrigger", "HeadBar", "HealthEnemeis", "Herth", "ManegerMin", "MoveGen", "OwnThirdPersonController",
        "Shootable", "SuondEffcetGun", "SwitchWeapon", "TownMission", "TownRifle", "buttenFier", "haethEnemeyLevel",
        "rangeGan", "shootEnemy"}},
      // The nest holds the first squad off: the alarm brings the second, on its own fire switch.
      {"TownAlarm", "--scene Town", "wait 10\npress Nest\n" + every(6, "wait-seconds 12\nSNAP\n"), {"GunSwa", "HealthSolder"}},
      // The levels with fire held, each after the one before was won.
      {"Level1", "--scene Scene3 --level 1", level(1),
       {"Bullet", "BulletPlayer", "CameraCantrol", "CameraGanFollwr", "CarEngine", "EffectBulletDameg", "GaugeWhileValue",
        "HealthEnemy",
        "HitMarker", "KillCounter", "LauncherTrigger", "LevelManeger", "LevelMusic", "LevelSummary", "MoveZombei", "PUES", "PadFire",
        "PauseMenu", "Scoar", "Spwn", "ZombieStrike", "ZombieVoice", "coentEnemy", "levelManegerEemey", "managerEnemy",
        "manegerComvrs", "movecar", "playerLevel", "poweCar", "AmbushAlarm", "FollowTagged", "LevelDressing",
        "LevelStars", "MoveCarAI"}},
      {"Level2", "--scene Scene3 --level 2", level(2), {"CarIA", "HaethEnemeyBrg"}},
      {"Level3", "--scene Scene3 --level 3", level(3),
       {"CameraMatortovu", "DamegeCar", "RotetWopan", "TurretController", "moveGun"}},
      {"Level5", "--scene Scene3 --level 5", level(5), {"spawner", "LevelWave"}},
      {"Level7", "--scene Scene3 --level 7", level(7), {"HealDamege", "NewBehaviourScript", "PulseSwitch"}},
      {"Level8", "--scene Scene3 --level 8", level(8), {"Bonfire"}},
      // What only a player's action brings on.
      {"MenuShopViews", "--scene Scene", "wait 30\ncall Toggle.setIsOn true\nwait 10\nSNAP\ncall Toggle.setIsOn false\nwait 10\nSNAP\n",
       {"CameraGun", "TargetUpdate", "UpgradeStep", "cameratransform", "colorSlid", "updateBullet", "updetaFiergun",
        "ww"}},
      {"MenuSettings", "--scene Scene", "wait 30\nclick Settings\nwait 10\nSNAP\n", {"SettingsScreen"}},
      {"MenuLevelsElevenToTwenty", "--scene Scene", "wait 30\nclick \"Next page\"\nwait 10\nSNAP\n",
       {"ManegerLevelMian11_20"}},
      {"TownScope", "--scene Town", "wait 30\nclick Scope\nwait 30\nSNAP\n", {"snuper"}},
      {"TownWalker", "--scene Town", "wait 30\nclick Walker\nwait 30\nSNAP\n", {"ThridPersonInput"}},
      {"TownYard", "--scene Town", "wait 30\nclick Yard\nwait 30\nSNAP\n", {"Controller", "Controller2", "moveSoldr"}},
      {"LevelRocketsHeld", "--scene Scene3 --level 1", "wait 30\npress Rockets\nwait 20\nSNAP\nwait 20\nSNAP\n",
       {"Dameg", "Dmon", "FierShoot", "Rooket"}},
      // The entry guide is gone at the end of the level's first frames.
      {"LevelFirstFrames", "--scene Scene3 --level 1", "wait 1\nSNAP\nwait 1\nSNAP\n", {"DstroeEffcet"}},
      {"LevelWithGunTwo", "--scene Scene3 --level 1",
       "set CantrollGun.numbreGunChange 2\nwait 30\ncall buttenFier.fierStar\nwait 30\nSNAP\n", {"FierOneGun"}},
      {"LevelLayoutEditor", "--scene Scene3 --level 1", "wait 30\ncall PauseMenu.OpenLayoutEditor\nwait 10\nSNAP\n",
       {"LayoutEditor"}},
      // Level 20 lost by a player who touches nothing: the defeat panel's shop offer.
      {"LevelTwentyLost", "--scene Scene3 --level 20", levelsWon() + "wait-seconds 12\nSNAP\n", {"ShopOffer"}},
      {"LevelOneWon", "--scene Scene3 --level 1", "wait 30\ncall buttenFier.fierStar\nwait-seconds 60\nSNAP\n",
       {"NextLevel"}},
  };
  return all;
}

std::set<std::string> gameClasses() {
  Registry game, engine;
  registerGame(game);
  registerEngineComponents(engine);
  std::set<std::string> names;
  for (const auto& info : game.classes())
    if (!engine.find(info->name)) names.insert(info->name);
  return names;
}

TEST(Placement, EveryGameClassHasTheRunThatShowsItLiveOrAReason) {
  const std::set<std::string> classes = gameClasses();
  ASSERT_GT(classes.size(), 50u) << "the registry lists the game's components";
  std::map<std::string, std::string> runOf;
  for (const Reach& r : reaches())
    for (const char* c : r.shows) {
      EXPECT_TRUE(classes.count(c)) << r.name << " shows " << c << ", which is no registered game component";
      EXPECT_TRUE(runOf.emplace(c, r.name).second) << c << " is given to both " << runOf[c] << " and " << r.name;
    }
  std::string missing;
  for (const std::string& c : classes)
    if (!runOf.count(c) && !kNeverLive.count(c)) missing += " " + c;
  EXPECT_TRUE(missing.empty()) << "no run shows these live:" << missing;
  for (const auto& [c, reason] : kNeverLive) {
    EXPECT_TRUE(classes.count(c)) << c << " is listed as never live but is not a registered game component";
    EXPECT_FALSE(runOf.count(c)) << c << " is shown live by " << runOf[c] << "; take it off the never-live list";
  }
}

class Reaches : public ::testing::TestWithParam<Reach> {};

TEST_P(Reaches, ShowsItsClassesActiveAndEnabled) {
  const Reach& r = GetParam();
  std::string classes;
  for (const std::string& c : gameClasses()) classes += " " + c;
  std::istringstream lines(r.script);
  std::string script = "state-components" + classes + "\n", line;
  std::vector<std::string> snaps;
  while (std::getline(lines, line)) {
    if (line != "SNAP") {
      script += line + "\n";
      continue;
    }
    snaps.push_back(testFile("_snap" + std::to_string(snaps.size()) + ".json"));
    script += "state " + snaps.back() + "\n";
  }
  ASSERT_FALSE(snaps.empty());
  const RunResult run = runOverrun({GAME_CONTENT_DIR, r.args}, script);
  ASSERT_EQ(run.status, 0) << run.out;
  std::set<std::string> live;
  for (const std::string& file : snaps) {
    const nlohmann::json state = readState(file);
    for (const auto& [name, list] : state["components"].items())
      if (!list.empty()) live.insert(name);
  }
  for (const char* c : r.shows) EXPECT_TRUE(live.count(c)) << c << " is not live in any state of the run";
}

INSTANTIATE_TEST_SUITE_P(Runs, Reaches, ::testing::ValuesIn(reaches()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
