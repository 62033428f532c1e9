// The gun and car carousels of the shop in "Scene": wrap-around, prices, buy
// once, the cash panel when short, the gun on the shop's stand, and the choices
// the levels read.
#include <gtest/gtest.h>

#include <string>

#include "tests/shop/shop_test_support.h"

namespace ovr::test {
namespace {

// Each test presses the shop's buttons in a headless run of "Scene" and checks three places that
// can differ: the UI text, the persistent store and the globals that the levels read. The browsing
// tests are tables of arrow presses with the index and price expected after them. The purchase
// tests put cash or ownership keys into the store before opening a view, so that the shop starts
// from them. Showing an item and choosing it are separate: a gun or car that is not owned can be
// on display while the earlier choice stays in force.
const std::string kGunPrice = "Canvas/Shop/Browse/Buy/GunBuy/Price";
const std::string kGunCashPanel = "Canvas/Shop/Browse/Buy/GunBuy/CashPanel";
const std::string kCarPrice = "Canvas/Shop/Browse/Buy/CarBuy/Price";
const std::string kCarCashPanel = "Canvas/Shop/Browse/Buy/CarBuy/CashPanel";

// The wait after each line gives every press a frame of its own. With n = 2 the result is the
// line, a wait, the line and a wait; with n = 0 it is empty.
std::string repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line + "\nwait 1\n";
  return s;
}

struct BrowseCase {
  const char* name;
  std::string steps;  // presses of the arrows
  int shown;          // the index shown after them
  std::string price;  // its label
};

// GoogleTest finds this overload by the parameter's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class GunCarousel : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(GunCarousel, ArrowsWrapRoundShowThePriceAndPutTheGunOnTheStand) {
  // The steps may be empty, so the last wait belongs to the script and not to the case.
  RunResult run = playScene("Scene", std::string(kOpenGuns) + GetParam().steps + "wait 1\n", "--state-objects ShopGun");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_EQ(s["globals"]["CantrollGun.numbreGun"], GetParam().shown);
  EXPECT_EQ(shownText(s, kGunPrice), GetParam().price);
  // This must stop the test on failure, because the next line reads element 0. It also shows that
  // the model of the gun shown before has left the stand.
  ASSERT_EQ(s["objects"].size(), 1u) << "one model on the stand: " << s["objects"].dump();
  EXPECT_EQ(s["objects"][0]["path"], "GunStage/Stand/Mount/ShopGun" + std::to_string(GetParam().shown));
}

// The indexes run from 0 to 3, so one step back from 0 gives 3 and one step on from 3 gives 0.
// Each run starts with a fresh store, so the labels show list prices and not the "$0" of an owned
// gun.
INSTANTIATE_TEST_SUITE_P(
    Arrows, GunCarousel,
    ::testing::Values(BrowseCase{"StartsFree", "", 0, "$0"},
                      BrowseCase{"NextShowsGun1", repeat("click >", 1), 1, "$20000"},
                      BrowseCase{"Gun2", repeat("click >", 2), 2, "$40000"},
                      BrowseCase{"BackFromGun0ShowsGun3", repeat("click <", 1), 3, "$80000"},
                      BrowseCase{"NextFromGun3ShowsGun0", repeat("click <", 1) + repeat("click >", 1), 0, "$0"}),
    [](const auto& p) { return std::string(p.param.name); });

class CarCarousel : public ::testing::TestWithParam<BrowseCase> {};

// The index shown is taken from the model's path, because playerLevel.NumberPlayer holds the
// chosen car, which can be a different one.
TEST_P(CarCarousel, ArrowsWrapRoundShowTheModelAndThePrice) {
  RunResult run = playScene("Scene", std::string(kOpenCars) + GetParam().steps + "wait 1\n", "--state-objects ShopCar");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_EQ(shownText(s, kCarPrice), GetParam().price);
  ASSERT_EQ(s["objects"].size(), 1u) << "one model on the turntable";
  EXPECT_EQ(s["objects"][0]["path"], "CarStage/Cars/Car" + std::to_string(GetParam().shown));
}

// Four presses go 0, 1, 2, 3 and back to 0, which covers the wrap forwards.
INSTANTIATE_TEST_SUITE_P(
    Arrows, CarCarousel,
    ::testing::Values(BrowseCase{"StartsFree", "", 0, "$0"},
                      BrowseCase{"Car1", repeat("click >", 1), 1, "$10000"},
                      BrowseCase{"Car3CostsNoDouble", repeat("click >", 3), 3, "$25000"},
                      BrowseCase{"BackFromCar0ShowsCar3", repeat("click <", 1), 3, "$25000"},
                      BrowseCase{"NextFromCar3ShowsCar0", repeat("click >", 4), 0, "$0"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GunPurchase, ExactCashBuysOnceAndTheGunGoesIntoTheLevelsNextFrame) {
  std::string bought = testFile("_bought.json");
  // The snapshot follows the click with no wait between them, so it catches the moment when the
  // store is already written but the levels' gun has not changed yet.
  RunResult run = playScene("Scene", "store float CashF 20000\n" + std::string(kOpenGuns) + "click >\nwait 1\n" +
                                         "click Buy\nstate " + bought + "\nwait 1\n" +
                                         // A second press on an owned gun charges nothing.
                                         "set Cash.CashF 500\nclick Buy\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto atPress = readState(bought);
  EXPECT_FLOAT_EQ(atPress["store"]["CashF"].get<float>(), 0);
  // The value stored for an owned item is its own index, as with SellCar3, which is stored as 3.
  EXPECT_EQ(atPress["store"]["SellGun1"], 1);
  EXPECT_EQ(atPress["globals"]["CantrollGun.numbreGunChange"], 0) << "taken into the levels from the next frame";
  auto s = run.state();
  EXPECT_EQ(s["globals"]["CantrollGun.numbreGunChange"], 1);
  // 500 is far below the $20000 list price. If the second press treated the gun as unowned, it
  // would open the cash panel, which is why the panel is checked as well.
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), 500);
  EXPECT_EQ(shownText(s, kGunPrice), "$0");
  EXPECT_FALSE(shownControl(s, kGunCashPanel));
}

TEST(GunPurchase, OneShortShowsTheCashPanelUntilClosedAndStoresNothing) {
  std::string shortFile = testFile("_short.json");
  RunResult run = playScene("Scene", "store float CashF 19999\n" + std::string(kOpenGuns) + "click >\nwait 1\n" +
                                         "click Buy\nwait 1\nstate " + shortFile + "\nclick Close\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = readState(shortFile);
  EXPECT_TRUE(shownControl(s, kGunCashPanel + "/Box/Watch", "button")) << "the panel offers the rewarded advert";
  EXPECT_FALSE(s["store"].contains("SellGun1"));
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 19999) << "only the value set up before";
  EXPECT_EQ(s["globals"]["CantrollGun.numbreGunChange"], 0);
  EXPECT_FALSE(shownControl(run.state(), kGunCashPanel + "/Box/Watch"));
}

TEST(GunChoice, ShowingAnOwnedGunOrGun0MakesItTheLevelsGun) {
  std::string atTwo = testFile("_two.json");
  // Gun 2 is made owned through its key alone, without a purchase. The way to it and back passes
  // gun 1, which is not owned, and the walk ends on gun 0, which needs no key.
  RunResult run = playScene("Scene", "store int SellGun2 2\n" + std::string(kOpenGuns) + repeat("click >", 2) +
                                         "state " + atTwo + "\n" + repeat("click <", 2));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(readState(atTwo)["globals"]["CantrollGun.numbreGunChange"], 2);
  EXPECT_EQ(run.state()["globals"]["CantrollGun.numbreGunChange"], 0);
}

TEST(CarPurchase, BuyingCar3Costs25000AndMakesItThePlayersCar) {
  // The cash equals the price of car 3 exactly, so the purchase must accept an equal amount and
  // leave 0.
  RunResult run = playScene("Scene", "store float CashF 25000\n" + std::string(kOpenCars) + repeat("click >", 3) +
                                         "click Buy\nwait 2\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), 0);
  EXPECT_EQ(s["store"]["SellCar3"], 3);
  EXPECT_EQ(s["globals"]["playerLevel.NumberPlayer"], 3);
  EXPECT_EQ(shownText(s, kCarPrice), "$0");
}

TEST(CarPurchase, ShortCashShowsThePanelUntilAFreeOrOwnedCarIsShown) {
  std::string shortFile = testFile("_short.json");
  RunResult run = playScene("Scene", "store float CashF 9999\n" + std::string(kOpenCars) + repeat("click >", 1) +
                                         "click Buy\nwait 1\nstate " + shortFile + "\n" + repeat("click <", 1));
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = readState(shortFile);
  EXPECT_TRUE(shownControl(s, kCarCashPanel + "/Box/Watch", "button"));
  EXPECT_FALSE(s["store"].contains("SellCar1"));
  EXPECT_FALSE(shownControl(run.state(), kCarCashPanel + "/Box/Watch"));
}

TEST(CarChoice, AnUnownedCarKeepsThePreviousChoiceAndTheShopStartsAtCar0) {
  std::string atUnowned = testFile("_unowned.json");
  // Car 2 owned, car 3 not: showing car 3 keeps car 2 as the choice.
  RunResult run = playScene("Scene", "store int SellCar2 2\nset playerLevel.NumberPlayer 2\n" + std::string(kOpenCars) +
                                         repeat("click >", 2) + repeat("click >", 1) + "state " + atUnowned + "\n");
  ASSERT_EQ(run.status, 0) << run.out;
  // The choice was already 2 when car 3 came up, so the value shows that an unowned car leaves the
  // choice alone.
  EXPECT_EQ(readState(atUnowned)["globals"]["playerLevel.NumberPlayer"], 2);
  // Opening the shop again: car 0 is shown and chosen from the first frames on.
  RunResult reopened = playScene("Scene", "set playerLevel.NumberPlayer 2\nwait 3\n", "", false);
  ASSERT_EQ(reopened.status, 0) << reopened.out;
  // This run keeps the store of the first one, so car 2 is still owned. The 0 therefore comes from
  // the shop starting at car 0 and not from missing ownership.
  EXPECT_EQ(reopened.state()["globals"]["playerLevel.NumberPlayer"], 0);
}

}  // namespace
}  // namespace ovr::test
