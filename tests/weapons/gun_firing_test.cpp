// The player's guns on the real gun mount and gun templates: heat rates, the
// overheat smoke, the keyboard trigger, the key Q, and bullets per frame.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "flow/manegerComvrs.h"
#include "shop/CantrollGun.h"
#include "tests/support/game_world.h"
#include "weapons/FierGan.h"
#include "weapons/FierOneGun.h"
#include "weapons/SuondEffcetGun.h"
#include "weapons/Turrets1.h"
#include "weapons/buttenFier.h"
#include "weapons/gun_heat.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = WEAPONS_CONTENT_DIR;

// The mount puts its gun on in its first frame; the gun runs its own first frame next.
struct MountedGun {
  GameWorld w{kContent, "gun_range"};
  explicit MountedGun(int gunNumber = 0, std::optional<float> storedRate = std::nullopt) {
    CantrollGun::numbreGun = gunNumber;
    if (storedRate) w.store.setFloat("Hotafier211", *storedRate);
    w.frames(2);
  }
  FierGan& gun() { return w.first<FierGan>(); }
  Object& smoke() { return *w.first<Turrets1>().somkFier; }
  bool smokeShown() { return smoke().activeSelf(); }
};


struct HeatCase {
  const char* name;
  std::optional<float> storedRate;
  bool triggerHeld;  // fiercliack: no cooling while set
  float seconds;
  float heat;
};
void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name; }

class GunHeat : public ::testing::TestWithParam<HeatCase> {};

TEST_P(GunHeat, RisesAtTheRateInForce) {
  const HeatCase& c = GetParam();
  MountedGun m(0, c.storedRate);
  FierGan& gun = m.gun();
  if (c.triggerHeld) gun.rottetGun();
  buttenFier::FireButten = true;
  m.w.seconds(c.seconds);
  EXPECT_NEAR(gun.floatSliderGunFier, c.heat, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, GunHeat,
    ::testing::Values(
        // Without the key the built-in 15 per second holds, whatever the global says.
        HeatCase{"NoKeyBuiltInRate", std::nullopt, true, 1, 15},
        HeatCase{"BoughtRate4", 4.0f, true, 10, 40},
        // Cooling of 0.5 a frame beats 15 per second at 60 frames a second: the
        // gauge sits at 0 and dips below it until the next frame's clamp.
        HeatCase{"NoKeyTriggerClearCoolsFaster", std::nullopt, false, 1, 15.0f / 60 - 0.5f},
        // Above 30 per second the gauge rises even with the cooling: 40/60 - 0.5 a frame.
        HeatCase{"Rate40TriggerClear", 40.0f, false, 1, 10}),
    [](const auto& p) { return std::string(p.param.name); });

// Heat counts seconds, not frames: a second of firing heats the gauge by the
// rate in force at any frame rate. The main gun holds its trigger (no cooling);
// the single-muzzle gun never cools while it fires.
enum class Gun { Main, SingleMuzzle };
struct FrameRateCase {
  const char* name;
  Gun gun;
  int fps;
  std::optional<float> storedRate;
  float heat;  // after one second of firing
};
void PrintTo(const FrameRateCase& c, std::ostream* os) { *os << c.name; }

class GunHeatPerSecond : public ::testing::TestWithParam<FrameRateCase> {};

TEST_P(GunHeatPerSecond, OneSecondOfFiringHeatsByTheRateAtAnyFrameRate) {
  const FrameRateCase& c = GetParam();
  const float dt = 1.0f / static_cast<float>(c.fps);
  GameWorld w{kContent, "q_guns"};
  if (c.storedRate) w.store.setFloat("Hotafier211", *c.storedRate);
  w.frames(2, dt);
  FierGan& main = w.first<FierGan>();
  FierOneGun& single = w.first<FierOneGun>();
  main.rottetGun();
  buttenFier::FireButten = true;
  w.frames(c.fps, dt);
  EXPECT_NEAR(c.gun == Gun::Main ? main.floatSliderGunFier : single.floatSliderGunFier, c.heat, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameRates, GunHeatPerSecond,
    ::testing::Values(FrameRateCase{"Main30", Gun::Main, 30, std::nullopt, 15},
                      FrameRateCase{"Main60", Gun::Main, 60, std::nullopt, 15},
                      FrameRateCase{"Main120", Gun::Main, 120, std::nullopt, 15},
                      FrameRateCase{"MainBought40At30", Gun::Main, 30, 40.0f, 40},
                      FrameRateCase{"MainBought40At120", Gun::Main, 120, 40.0f, 40},
                      FrameRateCase{"SingleBuiltIn30", Gun::SingleMuzzle, 30, std::nullopt, 15},
                      FrameRateCase{"SingleBuiltIn120", Gun::SingleMuzzle, 120, std::nullopt, 15},
                      // The bought rate holds for the single-muzzle gun as for the main one.
                      FrameRateCase{"SingleBought40At30", Gun::SingleMuzzle, 30, 40.0f, 40},
                      FrameRateCase{"SingleBought40At60", Gun::SingleMuzzle, 60, 40.0f, 40},
                      FrameRateCase{"SingleBought4At120", Gun::SingleMuzzle, 120, 4.0f, 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GunHeat, RateLoadsFromTheStoreOnTheFirstFrame) {
  MountedGun absent;
  EXPECT_EQ(FierGan::m_floatSliderGunFier, 0);
  MountedGun bought(0, 7.0f);
  EXPECT_EQ(FierGan::m_floatSliderGunFier, 7.0f);
}

TEST(GunHeat, RateFourTakesTwentyFiveSecondsToOverheat) {
  MountedGun m(0, 4.0f);
  FierGan& gun = m.gun();
  gun.rottetGun();
  buttenFier::FireButten = true;
  m.w.seconds(24.9f);
  EXPECT_LT(gun.floatSliderGunFier, 100);
  EXPECT_FALSE(m.smokeShown());
  m.w.seconds(0.2f);
  EXPECT_TRUE(m.smokeShown());
  // Overheating drops the trigger-held flag: the gun cools while it fires on.
  EXPECT_FALSE(gun.fiercliack);
  EXPECT_EQ(FierGan::ma_floatSliderGunFier, gun.floatSliderGunFier + 0.5f - 4.0f / 60);
}

struct SmokeCase {
  const char* name;
  float heat;
  bool smokeBefore;
  bool smokeAfter;
};
void PrintTo(const SmokeCase& c, std::ostream* os) { *os << c.name; }

class OverheatSmoke : public ::testing::TestWithParam<SmokeCase> {};

TEST_P(OverheatSmoke, ShowsAtFullHeatAndHidesAtSeventy) {
  const SmokeCase& c = GetParam();
  MountedGun m;
  FierGan& gun = m.gun();
  gun.rottetGun();  // no cooling: the heat stays where it is set
  m.smoke().setActive(c.smokeBefore);
  gun.floatSliderGunFier = c.heat;
  m.w.frames(1);
  EXPECT_EQ(m.smokeShown(), c.smokeAfter);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, OverheatSmoke,
                         ::testing::Values(SmokeCase{"ExactlyFull", 100, false, true},
                                           SmokeCase{"PastFullClamps", 130, false, true},
                                           SmokeCase{"JustBelowFullStaysHidden", 99.9f, false, false},
                                           SmokeCase{"ExactlySeventyHides", 70, true, false},
                                           SmokeCase{"AboveSeventyKeepsShowing", 70.5f, true, true},
                                           SmokeCase{"ColdHides", 0, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GunHeat, FullHeatClampsToOneHundredAndSpinNeverGoesNegative) {
  MountedGun m;
  FierGan& gun = m.gun();
  gun.floatSliderGunFier = 150;
  gun.SpeedGanRotet = 3;
  m.w.frames(1);
  EXPECT_EQ(gun.floatSliderGunFier, 99.5f);
  EXPECT_EQ(gun.SpeedGanRotet, 0);
}

TEST(GunHeat, SpinHasItsTopAtAThousandAndItsBottomAtZero) {
  struct {
    float in, out;
  } cases[] = {{1500, 1000}, {1000, 1000}, {999, 999}, {1, 1}, {0, 0}, {-8, 0}};
  for (const auto& c : cases) EXPECT_EQ(clampSpin(c.in), c.out) << "spin " << c.in;
}

TEST(KeyTrigger, PressesCloserThanTheSpacingDoNotRaiseTheFlag) {
  MountedGun m;
  FierGan& gun = m.gun();
  gun.Key = Key::F;
  gun.time = 1;
  InputState& in = m.w.world->inputState();
  m.w.seconds(1.5f);
  in.setKey(Key::F, true);
  m.w.frames(1);
  EXPECT_TRUE(gun.fiercliack);
  in.setKey(Key::F, false);
  m.w.frames(1);
  EXPECT_FALSE(gun.fiercliack);
  // 0.5 s after the accepted press: too soon.
  m.w.seconds(0.5f);
  in.setKey(Key::F, true);
  m.w.frames(1);
  EXPECT_FALSE(gun.fiercliack);
  in.setKey(Key::F, false);
  m.w.frames(1);
  m.w.seconds(0.6f);
  in.setKey(Key::F, true);
  m.w.frames(1);
  EXPECT_TRUE(gun.fiercliack);
}

TEST(GunFiring, TwoMuzzlesSpawnFourBulletsAFrameOneMuzzleTwo) {
  MountedGun two(1);
  buttenFier::FireButten = true;
  two.w.frames(3);
  EXPECT_EQ(two.w.countTagged("Bullet"), 12u);
  EXPECT_TRUE(SuondEffcetGun::EffectFier);

  MountedGun one(0);
  EXPECT_TRUE(one.gun().OneShotGun);
  buttenFier::FireButten = true;
  one.w.frames(3);
  EXPECT_EQ(one.w.countTagged("Bullet"), 6u);
  EXPECT_TRUE(one.gun().BulletFierGun->activeSelf());
  buttenFier::FireButten = false;
  one.w.frames(1);
  EXPECT_FALSE(SuondEffcetGun::EffectFier);
  EXPECT_FALSE(one.gun().BulletFierGun->activeSelf());
}

TEST(GunFiring, KeyQFiresTheMainGunButNotTheSingleMuzzleGun) {
  GameWorld w{kContent, "q_guns"};
  w.frames(1);
  w.world->inputState().setKey(Key::Q, true);
  w.frames(1);
  // Four from the main gun; the single-muzzle gun would add two.
  EXPECT_EQ(w.countTagged("Bullet"), 4u);
  EXPECT_EQ(w.first<FierOneGun>().primitive, nullptr);
  w.world->inputState().setKey(Key::Q, false);
  buttenFier::FireButten = true;
  w.frames(1);
  EXPECT_EQ(w.countTagged("Bullet"), 4u + 4u + 2u);
}

TEST(GunMount, SwapsTheModelOncePerChangeOfChoice) {
  MountedGun m(0);
  Object* first = m.w.world->find("GunMount/Mount/Gun0");
  ASSERT_NE(first, nullptr);
  CantrollGun::numbreGun = 2;
  m.w.frames(2);
  EXPECT_EQ(m.w.world->find("GunMount/Mount/Gun0"), nullptr);
  Object* two = m.w.world->find("GunMount/Mount/Gun2");
  ASSERT_NE(two, nullptr);
  m.w.frames(3);
  EXPECT_EQ(m.w.world->find("GunMount/Mount/Gun2"), two);
  CantrollGun::numbreGun = 0;
  m.w.frames(2);
  EXPECT_EQ(m.w.world->find("GunMount/Mount/Gun2"), nullptr);
  EXPECT_NE(m.w.world->find("GunMount/Mount/Gun0"), nullptr);
}

TEST(GunMount, InTheLevelSceneFollowsTheGunTakenAlong) {
  MountedGun m(0);
  manegerComvrs::sceneManager = "Scene3";
  CantrollGun::numbreGunChange = 1;
  CantrollGun::numbreGun = 3;
  m.w.frames(2);
  EXPECT_NE(m.w.world->find("GunMount/Mount/Gun1"), nullptr);
  EXPECT_EQ(m.w.world->find("GunMount/Mount/Gun3"), nullptr);
}

}  // namespace
}  // namespace ovr::test
