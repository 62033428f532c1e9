// The three upgrade panels of the shop in "Scene", through headless runs:
// prices and effects of every step, persistence across a restart, too little
// cash, a finished track, the stored chain, and the developer erase on Q.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/shop/shop_test_support.h"

namespace ovr::test {
namespace {

// One price list serves all three upgrade tracks, and each Track describes what differs: the class
// and handler to call, the store keys, and the effect expected at each step. The parameterised
// tests run on every track in turn, call the panel's handlers in a headless run and compare the
// wallet, the store, the label and the slider. The stored step keys form a chain that the panel
// walks from the first step on after it opens, stopping at the first one missing. The final tests
// cover a gap in that chain and the Q key that erases the store.
constexpr std::array<float, 10> kPrices = {1000, 1800, 1900, 2300, 3000, 4000, 5000, 6100, 7200, 9000};

struct Track {
  const char* name;
  const char* cls;
  const char* buyOp;
  const char* panel;  // under Canvas/Shop/UpgradePanels
  // The keys are in the order of purchase, not sorted by name: the one ending in 12 comes first
  // and the one ending in 11 second. Step n stores the value n + 1 under its key.
  std::array<const char*, 10> stepKeys;
  const char* effectKey;
  // The value in force after each step, not the amount added, at the same index as its key and
  // price.
  std::array<float, 10> effects;
  const char* effectGlobal;  // empty when the effect is the panel's own field
};

void PrintTo(const Track& t, std::ostream* os) { *os << t.name; }

const Track kDamage{"Damage", "updateBullet", "buttensliderBullet", "Damage",
                    {"BuyBullet12", "BuyBullet11", "BuyBullet21", "BuyBullet31", "BuyBullet41", "BuyBullet51",
                     "BuyBullet61", "BuyBullet71", "BuyBullet81", "BuyBullet911"},
                    "Bulletfier211", {0.2f, 0.4f, 0.8f, 0.9f, 1, 1.5f, 2, 3, 3.6f, 5}, "HealthEnemeis.AddDamge"};
// The effect falls from 13 to 4 here, while it rises on the other two tracks. The tests compare
// exact values, so the direction does not matter to them.
const Track kHeat{"HeatRate", "updetaFiergun", "buttensliderHotfier", "HeatRate",
                  {"BuyHotFier12", "BuyHotFier11", "BuyHotFier21", "BuyHotFier31", "BuyHotFier41", "BuyHotFier51",
                   "BuyHotFier61", "BuyHotFier71", "BuyHotFier81", "BuyHotFier911"},
                  "Hotafier211", {13, 11, 10, 8, 7.5f, 7, 6.5f, 6, 5, 4}, "FierGan.m_floatSliderGunFier"};
const Track kRange{"Range", "TargetUpdate", "buttensliderTarget", "Range",
                   {"BuyTarget12", "BuyTarget11", "BuyTarget21", "BuyTarget31", "BuyTarget41", "BuyTarget51",
                    "BuyTarget61", "BuyTarget71", "BuyTarget81", "BuyTarget911"},
                   "Targetfier", {17, 20, 25, 27, 31, 34, 38, 40, 45, 55}, ""};

std::string priceLabel(const Track& t) { return "Canvas/Shop/UpgradePanels/" + std::string(t.panel) + "/Price"; }
std::string sliderPath(const Track& t) { return "Canvas/Shop/UpgradePanels/" + std::string(t.panel) + "/Progress"; }

// An ASSERT macro cannot be used in a function that returns a value, so a hidden slider is
// recorded as a failure and -1 is returned, which matches no expected progress.
float sliderValue(const nlohmann::json& state, const Track& t) {
  auto e = shownControl(state, sliderPath(t), "slider");
  if (!e) {
    ADD_FAILURE() << "the slider of " << t.name << " is not shown";
    return -1;
  }
  return e->at("value").get<float>();
}

// Both calls are needed, in this order: Onclicks arms the panel and the buy handler then makes the
// purchase. The handler alone buys nothing.
std::string press(const Track& t) {
  return std::string("call ") + t.cls + ".Onclicks\ncall " + t.cls + "." + t.buyOp + "\n";
}

class UpgradeTrack : public ::testing::TestWithParam<Track> {};

TEST_P(UpgradeTrack, FirstStepIsPaidStoredAndShownAgainAfterARestart) {
  const Track& t = GetParam();
  RunResult bought = playScene("Scene", std::string("store float CashF 1000\n") + kOpenUpgrades + "wait 1\n" + press(t) +
                                            "wait 2\n");
  ASSERT_EQ(bought.status, 0) << bought.out;
  auto s = bought.state();
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 0) << "exactly enough cash buys";
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 0);
  // The first step stores 2, not 1, following the rule of step number plus one.
  EXPECT_EQ(s["store"][t.stepKeys[0]], 2);
  EXPECT_FLOAT_EQ(s["store"][t.effectKey].get<float>(), t.effects[0]);
  if (*t.effectGlobal) {
    EXPECT_FLOAT_EQ(s["globals"][t.effectGlobal].get<float>(), t.effects[0]);
  }
  // The label is read two frames after the purchase, because it changes when the panel walks the
  // stored steps and not in the handler itself.
  EXPECT_EQ(shownText(s, priceLabel(t)), "$1800") << "the label shows the next step's price once the walk has run";

  // A new process with the same store: the panel walks the stored step on its own.
  RunResult again = playScene("Scene", std::string(kOpenUpgrades) + "wait 1\n", "", false);
  ASSERT_EQ(again.status, 0) << again.out;
  auto r = again.state();
  EXPECT_EQ(shownText(r, priceLabel(t)), "$1800");
  // One of ten steps gives a tenth of the slider, and here it is rebuilt from the stored key
  // alone.
  EXPECT_NEAR(sliderValue(r, t), 0.1f, 1e-6);
  EXPECT_EQ(shownText(r, "Canvas/Wallet"), "$0");
  EXPECT_FLOAT_EQ(r["store"][t.effectKey].get<float>(), t.effects[0]);
}

TEST_P(UpgradeTrack, EveryStepChargesItsPriceAndGivesItsEffect) {
  const Track& t = GetParam();
  std::string script = std::string(kOpenUpgrades) + "wait 1\n";
  // Each step with exactly its price in the wallet: the wallet reads 0 after every purchase.
  for (int step = 1; step <= 10; ++step) {
    // The price is cast to int because std::to_string on a float would write "1000.000000".
    // Filling the wallet anew for each step means that any wrong charge leaves a balance other
    // than 0.
    script += "set Cash.CashF " + std::to_string(static_cast<int>(kPrices[step - 1])) + "\n" + press(t) +
              "wait 2\nstate " + testFile("_step" + std::to_string(step) + ".json") + "\n";
  }
  // An eleventh press, after the track is full.
  script += press(t) + "wait 1\n";
  RunResult run = playScene("Scene", script);
  ASSERT_EQ(run.status, 0) << run.out;
  for (int step = 1; step <= 10; ++step) {
    // The same checks run ten times, so the trace tells which step failed.
    SCOPED_TRACE("step " + std::to_string(step));
    auto s = readState(testFile("_step" + std::to_string(step) + ".json"));
    EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 0);
    EXPECT_EQ(s["store"][t.stepKeys[step - 1]], step + 1);
    EXPECT_FLOAT_EQ(s["store"][t.effectKey].get<float>(), t.effects[step - 1]);
    if (*t.effectGlobal) {
      EXPECT_FLOAT_EQ(s["globals"][t.effectGlobal].get<float>(), t.effects[step - 1]);
    }
    EXPECT_NEAR(sliderValue(s, t), 0.1f * step, 1e-5);
    // kPrices counts from 0, so kPrices[step] is the price of the following step: after step 3 the
    // label shows $2300. After step 10 there is no such element, and the label reads "Full".
    EXPECT_EQ(shownText(s, priceLabel(t)), step < 10 ? "$" + std::to_string(static_cast<int>(kPrices[step])) : "Full");
  }
  // A press on a full track buys nothing and stores nothing new.
  auto last = run.state();
  EXPECT_FLOAT_EQ(last["globals"]["Cash.CashF"].get<float>(), 0);
  // The effect must stay at the tenth value and not move past the end of the track.
  EXPECT_FLOAT_EQ(last["store"][t.effectKey].get<float>(), t.effects[9]);
}

TEST_P(UpgradeTrack, OneShortBuysNothingAndKeepsTheEffect) {
  const Track& t = GetParam();
  RunResult run = playScene("Scene", std::string("store float CashF 999\n") + kOpenUpgrades + "wait 1\n" + press(t) +
                                         "wait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 999) << "the wallet is stored again, unchanged";
  EXPECT_FALSE(s["store"].contains(t.stepKeys[0]));
  // Without a purchase even the effect key stays absent, so the track keeps its starting effect.
  EXPECT_FALSE(s["store"].contains(t.effectKey));
  EXPECT_EQ(shownText(s, priceLabel(t)), "$1000");
}

TEST_P(UpgradeTrack, AClickWithoutThePressBuysNothing) {
  const Track& t = GetParam();
  // 5000 is more than the 1000 that the first step costs, so the missing Onclicks call is the only
  // thing that can stop the purchase.
  RunResult run = playScene("Scene", std::string("store float CashF 5000\n") + kOpenUpgrades + "wait 1\ncall " + t.cls +
                                         "." + t.buyOp + "\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 5000);
  EXPECT_FALSE(s["store"].contains(t.stepKeys[0]));
}

TEST_P(UpgradeTrack, AllTenStoredShowsFullFromTheSecondFrame) {
  const Track& t = GetParam();
  std::string keys;
  // Writes the same values that ten purchases would, from 2 for the first key to 11 for the last.
  for (int i = 0; i < 10; ++i) keys += std::string("store int ") + t.stepKeys[i] + " " + std::to_string(i + 2) + "\n";
  RunResult run = playScene("Scene", keys + "store float CashF 50000\n" + kOpenUpgrades + "wait 1\n" + press(t) +
                                         "wait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_EQ(shownText(s, priceLabel(t)), "Full");
  EXPECT_NEAR(sliderValue(s, t), 1.0f, 1e-5);
  // 50000 would pay for any step, so the unchanged wallet shows that the full track stopped the
  // purchase and not a lack of cash.
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 50000);
}

// The figure the guns use after `bought` steps, from the rule: a hit does 1 damage plus the
// bonus; before the first step the guns heat 15 a second and seek 15 far, and each step's
// rate or range takes the place of the one before.
double figureAfter(const Track& t, int bought) {
  const bool bonus = std::string(t.name) == "Damage";
  if (bought == 0) return bonus ? 1 : 15;
  return bonus ? 1 + double(t.effects[bought - 1]) : double(t.effects[bought - 1]);
}

std::string stepLine(const Track& t, int bought) {
  if (bought == 10) return "10/10 all bought";
  const long percent = std::lround((figureAfter(t, bought + 1) / figureAfter(t, bought) - 1) * 100);
  return std::to_string(bought) + "/10 next " + (percent >= 0 ? "+" : "") + std::to_string(percent) + " %";
}

std::string stepPath(const Track& t) { return "Canvas/Shop/UpgradePanels/" + std::string(t.panel) + "/Step"; }

TEST(UpgradeStepLine, ReadsAsWorkedOutByHand) {
  // The worked examples: a hit from 1.4 to 1.8 damage, heat from 15 to 13 a second, range 15 to 17.
  EXPECT_EQ(stepLine(kDamage, 2), "2/10 next +29 %");
  EXPECT_EQ(stepLine(kHeat, 0), "0/10 next -13 %");
  EXPECT_EQ(stepLine(kRange, 0), "0/10 next +13 %");
}

TEST_P(UpgradeTrack, StepLineTellsTheStepsBoughtAndWhatTheNextAdds) {
  const Track& t = GetParam();
  const std::string name = t.name;
  const std::string button = name == "HeatRate" ? "Buy heat" : name == "Range" ? "Buy range" : "Buy damage";
  // Bought by tapping the panel's own button, as a player does.
  std::string script = std::string("store float CashF 20000\n") + kOpenUpgrades + "wait 1\nstate " + testFile("_0.json") + "\n";
  for (int n = 1; n <= 3; ++n)
    script += "click \"" + button + "\"\nwait 2\nstate " + testFile("_" + std::to_string(n) + ".json") + "\n";
  RunResult run = playScene("Scene", script);
  ASSERT_EQ(run.status, 0) << run.out;
  for (int n = 0; n <= 3; ++n) {
    SCOPED_TRACE("bought " + std::to_string(n));
    auto s = readState(testFile("_" + std::to_string(n) + ".json"));
    EXPECT_EQ(shownText(s, stepPath(t)), stepLine(t, n));
    // The line promised what the purchase then applied.
    if (n > 0) {
      EXPECT_FLOAT_EQ(s["store"][t.effectKey].get<float>(), t.effects[n - 1]);
    }
  }
}

TEST_P(UpgradeTrack, StepLineOfAFullTrackSaysAllBought) {
  const Track& t = GetParam();
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += std::string("store int ") + t.stepKeys[i] + " " + std::to_string(i + 2) + "\n";
  RunResult run = playScene("Scene", keys + kOpenUpgrades + "wait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(shownText(run.state(), stepPath(t)), "10/10 all bought");
}

INSTANTIATE_TEST_SUITE_P(Panels, UpgradeTrack, ::testing::Values(kDamage, kHeat, kRange),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UpgradeChain, AStepStoredOutOfOrderWaitsForTheStepsBeforeIt) {
  // Step 2 bought, step 1 not: the walk stops at step 1.
  RunResult before = playScene("Scene", std::string("store int BuyBullet11 3\nstore float CashF 1000\n") + kOpenUpgrades +
                                            "wait 1\nstate " + testFile("_before.json") + "\n" + press(kDamage) +
                                            "wait 2\n");
  ASSERT_EQ(before.status, 0) << before.out;
  auto s = readState(testFile("_before.json"));
  // Step 2 is in the store, yet the panel still offers step 1 and the slider stays at 0.
  EXPECT_EQ(shownText(s, priceLabel(kDamage)), "$1000");
  EXPECT_NEAR(sliderValue(s, kDamage), 0, 1e-6);
  // Buying step 1 lets the walk follow the stored value of step 2 on to step 3.
  auto after = before.state();
  // The 1000 in the wallet paid for step 1 only. Step 2 was then taken from its stored key without
  // a charge, so the label moves straight to the price of step 3 and the slider to 0.2.
  EXPECT_EQ(shownText(after, priceLabel(kDamage)), "$1900");
  EXPECT_NEAR(sliderValue(after, kDamage), 0.2f, 1e-6);
}

struct EraseCase {
  const char* name;
  // Extra arguments for the runner; they decide whether the developer keys are on.
  const char* args;
  bool upgradeView;
  bool erased;
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

class DeveloperErase : public ::testing::TestWithParam<EraseCase> {};

TEST_P(DeveloperErase, QHeldOverTheDamageAndRangePanelsWipesTheStoreOnlyWithDeveloperKeys) {
  const EraseCase& c = GetParam();
  // The three entries stand for cash, level progress and an upgrade, so a partial erase would be
  // noticed.
  std::string script = "store float CashF 3000\nstore int LevelF1 1\nstore int BuyBullet12 2\n";
  // Both branches wait three frames in total before Q goes down, so the cases differ in the open
  // panels and not in timing.
  script += c.upgradeView ? kOpenUpgrades : "wait 3\n";
  script += "key down Q\nwait 2\nkey up Q\nwait 1\n";
  RunResult run = playScene("Scene", script, c.args);
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  if (c.erased) {
    EXPECT_TRUE(s["store"].empty()) << s["store"].dump();
    // The wallet label follows the amount held in memory, which the erase does not touch.
    EXPECT_EQ(shownText(s, "Canvas/Wallet"), "$3000") << "the wallet keeps its amount until the next restart";
  } else {
    EXPECT_EQ(s["store"]["LevelF1"], 1);
    EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 3000);
    EXPECT_EQ(s["store"]["BuyBullet12"], 2);
  }
}

// The erase needs both the developer keys and the open panels; the second and third cases each
// take away one of the two.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeveloperErase,
    ::testing::Values(EraseCase{"HeadlessRunnerHasDeveloperKeys", "", true, true},
                      // The player's build: Q fires the guns, so it must never wipe progress.
                      EraseCase{"PlayerSettingKeepsTheStore", "--no-dev-keys", true, false},
                      EraseCase{"PanelsNotShown", "", false, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
