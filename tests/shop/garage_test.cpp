// The garage scene: ten cars with their price table and price keys, the
// purchase and its selection keys across restarts, and the play button.
#include <gtest/gtest.h>

#include <string>

#include "tests/shop/shop_test_support.h"

namespace ovr::test {
namespace {

// Each test drives the garage by calling the handlers of OpenLeval, or by setting
// ADDWheel.NextWheel to jump straight to a car, and reads the result from the label, the store and
// the globals. A purchase leaves two marks: the car's price key, and a selection key that is
// Wheel1 for car 1 and Wheel2 for the other cars bought here. The restart tests run the scene a
// second time on the same store, so what they see there comes from what the first run saved. The
// last tests follow the play button and the menu's Garage button to the scene they load.
const std::string kBuyLabel = "Canvas/Garage/Buy/Label";

// The expected text is checked inside the run, right after the call, so a wrong label shows up in
// the exit status that the test asserts.
std::string step(const std::string& op, const std::string& expected) {
  return "call OpenLeval." + op + "\nwait 2\nexpect-text " + expected + "\n";
}

TEST(GaragePrices, NextAndBackWalkTheTableAndWrapRound) {
  std::string script = "wait 2\nexpect-text Buy$0\n";
  // Nine presses lead from car 0 to car 9. Cars 3 and 4 share the price 1150, so the label cannot
  // tell them apart.
  for (const char* price : {"1000", "1010", "1150", "1150", "1200", "1600", "1700", "1800", "2000"})
    script += step("WHEELNEW0", std::string("Buy$") + price);
  // One more press wraps from car 9 to car 0; the two steps back then give car 9 at $2000 and car
  // 8 at $1800, which is why the run ends at index 8.
  script += step("WHEELNEW0", "Buy$0") + step("WHEELB", "Buy$2000") + step("WHEELB", "Buy$1800");
  RunResult run = playScene("Garage", script, "--state-objects GarageCar");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_EQ(s["globals"]["ADDWheel.NextWheel"], 8);
  ASSERT_EQ(s["objects"].size(), 1u) << "one model on the turntable";
  EXPECT_EQ(s["objects"][0]["path"], "Turntable/Cars/Car8");
}

struct PriceKeyCase {
  const char* key;
  int car;
  const char* label;
};

void PrintTo(const PriceKeyCase& c, std::ostream* os) { *os << c.key; }

class GaragePriceKey : public ::testing::TestWithParam<PriceKeyCase> {};

// 640 is not in the price table, so the label "Buy$640" can only come from the stored key. The
// text check in the script is the whole test, and its result arrives as the exit status.
TEST_P(GaragePriceKey, AStoredPriceReplacesTheListPrice) {
  const auto& c = GetParam();
  RunResult run = playScene("Garage", std::string("store float ") + c.key + " 640\nset ADDWheel.NextWheel " +
                                          std::to_string(c.car) + "\nwait 2\nexpect-text " + c.label + "\n");
  EXPECT_EQ(run.status, 0) << run.out;
}

// Cars 8 and 9 keep their odd key names.
INSTANTIATE_TEST_SUITE_P(Keys, GaragePriceKey,
                         ::testing::Values(PriceKeyCase{"Paner1", 1, "Buy$640"}, PriceKeyCase{"Paner7", 7, "Buy$640"},
                                           PriceKeyCase{"Paner82", 8, "Buy$640"}, PriceKeyCase{"Paner91", 9, "Buy$640"},
                                           // A key of car 8 under the plain name is not car 8's.
                                           PriceKeyCase{"Paner8", 8, "Buy$1800"}),
                         [](const auto& p) { return std::string(p.param.key); });

TEST(GaragePurchase, Car1IsRememberedInWheel1AndTheGarageOpensThereAfterARestart) {
  RunResult bought = playScene("Garage", "store float CashF 1000\n" + step("WHEELNEW0", "Buy$1000") +
                                             "call OpenLeval.BuyB\nwait 2\nexpect-text Buy$0\n");
  ASSERT_EQ(bought.status, 0) << bought.out;
  auto s = bought.state();
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 0);
  // A bought car has its price stored as 0, and this makes the label read "Buy$0" now and after a
  // restart.
  EXPECT_FLOAT_EQ(s["store"]["Paner1"].get<float>(), 0);
  EXPECT_EQ(s["store"]["Wheel1"], 1);
  EXPECT_FALSE(s["store"].contains("Wheel2"));

  // The last argument keeps the store, and the script sets no car, so the garage has to find car 1
  // by itself.
  RunResult reopened = playScene("Garage", "wait 2\nexpect-text Buy$0\n", "", false);
  ASSERT_EQ(reopened.status, 0) << reopened.out;
  EXPECT_EQ(reopened.state()["globals"]["ADDWheel.NextWheel"], 1);
  EXPECT_EQ(shownText(reopened.state(), "Canvas/Wallet"), "$0");
}

TEST(GaragePurchase, AnyOtherCarDeletesWheel1SoAfterARestartTheGarageOpensAtCar0) {
  RunResult bought = playScene("Garage", "store float CashF 3000\nset ADDWheel.NextWheel 1\nwait 2\n"
                                         "call OpenLeval.BuyB\nwait 1\nset ADDWheel.NextWheel 5\nwait 2\n"
                                         "call OpenLeval.BuyB\nwait 2\n");
  ASSERT_EQ(bought.status, 0) << bought.out;
  auto s = bought.state();
  EXPECT_FALSE(s["store"].contains("Wheel1"));
  EXPECT_EQ(s["store"]["Wheel2"], 5);
  EXPECT_FLOAT_EQ(s["store"]["Paner5"].get<float>(), 0);
  // Car 1 costs 1000 and car 5 costs 1200, so 800 of the 3000 is left.
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 3000 - 1000 - 1200);

  RunResult reopened = playScene("Garage", "wait 2\n", "", false);
  ASSERT_EQ(reopened.status, 0) << reopened.out;
  // Wheel2 still holds 5 in the kept store, but it does not bring the garage back to that car.
  EXPECT_EQ(reopened.state()["globals"]["ADDWheel.NextWheel"], 0);
}

struct BuyCase {
  const char* name;
  std::string setup;
  int car;
  float cashAfter;
  // Whether Wheel2 is in the store afterwards, which tells a completed purchase from a refused
  // one.
  bool stored;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class GarageBuy : public ::testing::TestWithParam<BuyCase> {};

TEST_P(GarageBuy, ChargesOnceOnlyWhenAffordable) {
  const auto& c = GetParam();
  // Buy is called twice on the same car, so a second charge would show in the final cash.
  RunResult run = playScene("Garage", c.setup + "set ADDWheel.NextWheel " + std::to_string(c.car) +
                                          "\nwait 2\ncall OpenLeval.BuyB\nwait 1\ncall OpenLeval.BuyB\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), c.cashAfter);
  EXPECT_EQ(s["store"].contains("Wheel2"), c.stored);
}

// Car 8 costs 1800, so 1799 must be refused and left whole. Car 0 leaves no selection key even
// though there is cash to spare.
INSTANTIATE_TEST_SUITE_P(
    Wallet, GarageBuy,
    ::testing::Values(BuyCase{"ExactPriceOfCar9", "store float CashF 2000\n", 9, 0, true},
                      BuyCase{"OneShort", "store float CashF 1799\n", 8, 1799, false},
                      BuyCase{"Car0IsNotForSale", "store float CashF 2000\n", 0, 2000, false},
                      // A car whose price key is stored is handed over without a charge.
                      BuyCase{"PriceKeyStored", "store float CashF 2000\nstore float Paner3 0\n", 3, 2000, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GaragePlay, WithoutALoadedAdvertLoadsLoadingAtOnce) {
  RunResult run = playScene("Garage", "wait 2\ncall OpenLeval.AllLeval\nwait 2\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_EQ(s["scene"], "loading");
  // The log line is what separates the two ways to "loading": here it must be missing, so no
  // advert was opened.
  EXPECT_FALSE(logged(s, "HandleAdOpened event received"));
}

TEST(GaragePlay, ALoadedInterstitialIsShownThenLoadingLoadsWithoutWaiting) {
  std::string loaded = testFile("_loaded.json");
  // The three seconds give the advert time to load. The snapshot before the call proves that it
  // had, so the test cannot pass by the path without an advert.
  RunResult run = playScene("Garage", "wait-seconds 3\nstate " + loaded + "\ncall OpenLeval.AllLeval\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(logged(readState(loaded), "HandleAdLoaded event received")) << readState(loaded)["log"].dump();
  auto s = run.state();
  EXPECT_TRUE(logged(s, "HandleAdOpened event received")) << s["log"].dump();
  EXPECT_EQ(s["scene"], "loading");
}

TEST(GarageEntry, TheMenusGarageButtonLoadsTheGarage) {
  RunResult run = playScene("Scene", "wait 2\nclick Garage\nwait-seconds 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.state()["scene"], "Garage");
}

}  // namespace
}  // namespace ovr::test
