// What the shop's upgrades do in level 1 ("Scene3"), as a player gets there:
// cash earned in the level, a step bought with the panel's real button, the
// game started again on the same store, and the bullet damage, the gun's
// heating and the aiming range seen in the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

const std::string kDamagePrice = "Canvas/Shop/UpgradePanels/Damage/Price";
const std::string kDamageSlider = "Canvas/Shop/UpgradePanels/Damage/Progress";

// The zombie template's MaxHeath; level 1 gives its zombies the same health.
constexpr float kZombieMaxHealth = 10;

// A zombie spawned beside the player of level 1 (who stands at (-3.6, 0, -12)
// facing +z), and one bullet flying at it along +x. The zombie waits ten frames
// before it walks, and the bullet is through it by then, so it touches once;
// the second state, half a second on, shows that nothing else hit it.
std::string oneBulletContact(const std::string& hit, const std::string& later) {
  return "spawn zombie 10 0.1 -12 270\nwait 2\nspawn bullet 5 1.2 -12 90\nwait 8\nstate " + hit + "\nwait 30\nstate " +
         later + "\n";
}

// The health the one contact took from the zombie: the only bar below full.
float healthTakenByOneContact(const nlohmann::json& state) {
  const float levelHealth = state["globals"]["haethEnemeyLevel.m_heathEnemy"];
  float fill = -1;
  int hit = 0;
  for (const auto& e : state["ui"]) {
    const std::string path = e["path"];
    if (e["kind"] != "image" || !path.ends_with("/BarCanvas/Bar/Fill")) continue;
    if (e["fill"].get<float>() < 1) {
      fill = e["fill"];
      ++hit;
    }
  }
  EXPECT_EQ(hit, 1) << "exactly one zombie is hurt";
  return levelHealth - fill * kZombieMaxHealth;
}

TEST(DamageUpgrade, CashEarnedInTheLevelBuysStepOneAndEveryContactTakesTheBonusAfterARestart) {
  const std::string earned = testFile("_earned.json"), bought = testFile("_bought.json");
  const std::string hitSame = testFile("_hit_same.json"), laterSame = testFile("_later_same.json");
  RunResult first = play(std::string(kOpeningToMenu) + kMenuToLevel1 + kWinLevel1AndGoToMenu + "state " + earned + "\n" +
                         kOpenUpgrades + "click \"Buy damage\"\nwait 2\nstate " + bought + "\n" + kCloseUpgrades +
                         kMenuToLevel1 + oneBulletContact(hitSame, laterSame));
  ASSERT_EQ(first.status, 0) << first.out;

  auto atMenu = readState(earned);
  ASSERT_EQ(atMenu["scene"], "Scene");
  const float cash = atMenu["globals"]["Cash.CashF"];
  ASSERT_GE(cash, 1000) << "level 1 pays at least the first step";
  EXPECT_FLOAT_EQ(atMenu["store"]["CashF"].get<float>(), cash);
  EXPECT_EQ(atMenu["store"]["LevelF1"], 1);

  auto shop = readState(bought);
  EXPECT_FLOAT_EQ(shop["globals"]["Cash.CashF"].get<float>(), cash - 1000);
  EXPECT_FLOAT_EQ(shop["store"]["CashF"].get<float>(), cash - 1000);
  EXPECT_EQ(shop["store"]["BuyBullet12"], 2);
  EXPECT_FLOAT_EQ(shop["store"]["Bulletfier211"].get<float>(), 0.2f);
  EXPECT_FLOAT_EQ(shop["globals"]["HealthEnemeis.AddDamge"].get<float>(), 0.2f);
  EXPECT_EQ(shownText(shop, kDamagePrice), "$1800");
  EXPECT_NEAR(sliderValue(shop, kDamageSlider), 0.1f, 1e-6);

  // In the same run both bonuses hold: the bullet's 1 + 0.2 from the store and
  // the zombie's own 0.4 + 0.2 from the global the shop set.
  auto level = readState(hitSame);
  EXPECT_EQ(level["scene"], "Scene3");
  EXPECT_NEAR(healthTakenByOneContact(level), 1.2f + 0.6f, 1e-4);
  EXPECT_NEAR(healthTakenByOneContact(readState(laterSame)), 1.2f + 0.6f, 1e-4);

  // The game started again on the same store.
  const std::string shopAgain = testFile("_shop_again.json");
  const std::string hitAgain = testFile("_hit_again.json"), laterAgain = testFile("_later_again.json");
  RunResult second = play(std::string(kOpeningToMenu) + kOpenUpgrades + "state " + shopAgain + "\n" + kCloseUpgrades +
                              kMenuToLevel1 + oneBulletContact(hitAgain, laterAgain),
                          false);
  ASSERT_EQ(second.status, 0) << second.out;
  auto panel = readState(shopAgain);
  EXPECT_EQ(shownText(panel, kDamagePrice), "$1800");
  EXPECT_NEAR(sliderValue(panel, kDamageSlider), 0.1f, 1e-6);
  EXPECT_EQ(shownText(panel, "Canvas/Wallet"), "$" + std::to_string(static_cast<int>(cash) - 1000));

  // The bullet takes 1.2 from the stored bonus; the zombie's own count of a
  // "Bullet" contact adds 0.4, its global bonus being 0 again in a new process.
  auto again = readState(hitAgain);
  EXPECT_FLOAT_EQ(again["globals"]["HealthEnemeis.AddDamge"].get<float>(), 0);
  EXPECT_NEAR(healthTakenByOneContact(again), 1.2f + 0.4f, 1e-4);
  EXPECT_NEAR(healthTakenByOneContact(readState(laterAgain)), 1.2f + 0.4f, 1e-4);
}

TEST(DamageUpgrade, WithoutAStepAContactTakesOnePlusTheZombiesOwnCount) {
  const std::string hit = testFile("_hit.json"), later = testFile("_later.json");
  RunResult run = play(std::string(kOpeningToMenu) + kMenuToLevel1 + oneBulletContact(hit, later));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NEAR(healthTakenByOneContact(readState(hit)), 1.0f + 0.4f, 1e-4);
}

// A step of a track bought with the panel's button, the cash coming from a
// stored "CashF" (the damage test above earns it in the level instead).
std::string buyFirstStep(const char* button) {
  return std::string("store float CashF 1000\n") + kOpeningToMenu + kOpenUpgrades + "click \"" + button +
         "\"\nwait 2\n";
}

struct HeatCase {
  const char* name;
  bool bought;
  float perSecond;
};

void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name; }

class HeatRateInLevel : public ::testing::TestWithParam<HeatCase> {};

TEST_P(HeatRateInLevel, OneSecondOfFireWithTheTriggerHeldAddsTheRate) {
  const HeatCase& c = GetParam();
  if (c.bought) {
    RunResult shop = play(buyFirstStep("Buy heat"));
    ASSERT_EQ(shop.status, 0) << shop.out;
    ASSERT_FLOAT_EQ(shop.state()["store"]["Hotafier211"].get<float>(), 13);
  }
  // With the trigger flag up the gun does not cool, so the gauge holds what
  // sixty frames of fire put in. (The fire button alone cools 0.5 a frame,
  // which outweighs any of the shop's rates at 60 frames a second.)
  RunResult level = play(std::string(kOpeningToMenu) + kMenuToLevel1 +
                             "call FierGan.rottetGun\ncall buttenFier.fierStar\nwait 60\ncall buttenFier.fierStop\nwait 2\n",
                         !c.bought);
  ASSERT_EQ(level.status, 0) << level.out;
  auto s = level.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_NEAR(s["globals"]["FierGan.ma_floatSliderGunFier"].get<float>(), c.perSecond, 1e-3);
  EXPECT_NEAR(sliderValue(s, "Player0/Hud/Controls/Heat"), c.perSecond, 1e-3) << "the heat gauge the player sees";
}

INSTANTIATE_TEST_SUITE_P(Steps, HeatRateInLevel,
                         ::testing::Values(HeatCase{"BuiltInRate", false, 15}, HeatCase{"StepOneBought", true, 13}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RangeCase {
  const char* name;
  bool bought;
  float distance;  // of a zombie from the player
  bool aimedAt;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeInLevel : public ::testing::TestWithParam<RangeCase> {};

// The player's target-seeking aim turns the gun towards a zombie within its
// range. The zombie hangs in the air beside the player, off the navigation
// mesh, so it keeps its distance while two searches run.
TEST_P(RangeInLevel, TheGunTurnsOnlyToAZombieWithinTheBoughtRange) {
  const RangeCase& c = GetParam();
  if (c.bought) {
    RunResult shop = play(buyFirstStep("Buy range"));
    ASSERT_EQ(shop.status, 0) << shop.out;
    ASSERT_FLOAT_EQ(shop.state()["store"]["Targetfier"].get<float>(), 17);
  }
  // Six units to the player's right and the rest straight up.
  const float up = std::sqrt(c.distance * c.distance - 36);
  const std::string spawn = "spawn zombie 2.4 " + std::to_string(up) + " -12\n";
  // The first car's mount swings onto a new target in about a second and a half.
  RunResult level = play(std::string(kOpeningToMenu) + kMenuToLevel1 + spawn + "wait 120\n", !c.bought,
                         "--state-objects Player forwardBullet");
  ASSERT_EQ(level.status, 0) << level.out;
  auto s = level.state();
  ASSERT_EQ(s["scene"], "Scene3");
  for (const auto& o : s["objects"]) {
    if (o["tag"] == "Player") {
      ASSERT_NEAR(o["position"][0].get<float>(), -3.6f, 1e-3) << "level 1 moved its player";
      ASSERT_NEAR(o["position"][2].get<float>(), -12, 1e-3) << "level 1 moved its player";
    }
  }
  ASSERT_EQ(objectPaths(s, "forwardBullet").size(), 1u);
  float yaw = 0;
  for (const auto& o : s["objects"])
    if (o["tag"] == "forwardBullet") yaw = o["rotation"][1];
  if (c.aimedAt) {
    EXPECT_NEAR(yaw, 90, 10) << "the gun points at the zombie on its right";
  } else {
    EXPECT_NEAR(yaw, 0, 0.5) << "the gun keeps looking ahead";
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeInLevel,
                         ::testing::Values(RangeCase{"BuiltIn15TakesAZombieAt14_5", false, 14.5f, true},
                                           RangeCase{"BuiltIn15IgnoresAZombieAt15_5", false, 15.5f, false},
                                           RangeCase{"Bought17TakesAZombieAt16_5", true, 16.5f, true},
                                           RangeCase{"Bought17IgnoresAZombieAt17_5", true, 17.5f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
