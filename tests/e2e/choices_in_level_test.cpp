// The gun and the car chosen in the shop's carousels, seen in level 1
// ("Scene3"): the gun model on the player's mount and the player object that
// the level spawns, each paid for from the wallet. The player buys with the
// carousel's Buy button and walks into the level from the menu, in the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

std::string clicks(const std::string& label, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click " + label + "\nwait 1\n";
  return s;
}

// One frame of the fire button in the level, after the state of the choice was taken.
const char* kFireOneFrame = "call buttenFier.fierStar\nwait 1\ncall buttenFier.fierStop\n";

struct GunCase {
  const char* name;
  int gun;
  float price;            // charged from the wallet
  std::vector<std::string> units;  // each firing component, as "class path below the gun model"
  int bulletsAFrame;               // a twin muzzle fires four bullets a frame, a single muzzle two
};
void PrintTo(const GunCase& c, std::ostream* os) { *os << c.name; }

class GunInLevel : public ::testing::TestWithParam<GunCase> {};

TEST_P(GunInLevel, TheGunBoughtInTheShopIsPaidForAndFiresOnTheMount) {
  const GunCase& c = GetParam();
  const float wallet = 80000;
  // The gun view is the car view with its Guns toggle on; both go off again for the level buttons.
  RunResult run = play("store float CashF " + std::to_string(wallet) + "\n" + std::string(kOpeningToMenu) +
                           clicks("Cars", 1) + clicks("Guns", 1) + clicks(">", c.gun) + clicks("Buy", 1) +
                           clicks("Guns", 1) + clicks("Cars", 1) + kMenuToLevel1 + kFireOneFrame,
                       true, "--state-objects forwardBullet --state-components FierGan FierOneGun");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_EQ(s["globals"]["CantrollGun.numbreGunChange"], c.gun);
  const std::string model = "Player0/Roof/Aim/GunMount/Mount/Gun" + std::to_string(c.gun);
  std::vector<std::string> guns;
  for (const char* cls : {"FierGan", "FierOneGun"})
    for (const auto& e : s["components"][cls]) guns.push_back(std::string(cls) + " " + e["path"].get<std::string>());
  std::vector<std::string> expected;
  for (const auto& u : c.units) {
    const auto space = u.find(' ');
    expected.push_back(u.substr(0, space) + " " + model + u.substr(space + 1));
  }
  EXPECT_EQ(guns, expected) << "one gun, and it is the one bought";
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), wallet - c.price);
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), wallet - c.price);
  const std::string key = "SellGun" + std::to_string(c.gun);
  EXPECT_EQ(s["store"].contains(key), c.gun > 0) << "only a bought gun is recorded";
  // Each gun model makes its own first fire point: one gun, and it is number `gun`.
  std::vector<std::string> firstPoints;
  for (const auto& path : guns) firstPoints.push_back(path.substr(path.find(' ') + 1) + "/pointfier");
  std::sort(firstPoints.begin(), firstPoints.end());
  auto madePoints = objectPaths(s, "forwardBullet");
  std::sort(madePoints.begin(), madePoints.end());
  EXPECT_EQ(madePoints, firstPoints);
  EXPECT_EQ(s["tags"].value("Bullet", 0), c.bulletsAFrame);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunInLevel,
                         ::testing::Values(
                             // The free gun: Buy on it charges nothing and records nothing.
                             // A later gun carries more firing units and puts out more bullets.
                             GunCase{"FreeGun0BuyChargesNothing", 0, 0, {"FierGan "}, 2},
                             GunCase{"Gun1Twin", 1, 20000, {"FierGan "}, 4},
                             GunCase{"Gun2TwinAndSingle", 2, 40000, {"FierGan ", "FierOneGun /Unit1"}, 6},
                             GunCase{"Gun3TwoTwins", 3, 80000, {"FierGan ", "FierGan /Unit1"}, 8}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CarCase {
  const char* name;
  int car;
  float price;
  std::array<float, 3> body;  // the colour of the car's body
};
void PrintTo(const CarCase& c, std::ostream* os) { *os << c.name; }

class CarInLevel : public ::testing::TestWithParam<CarCase> {};

TEST_P(CarInLevel, TheCarBoughtInTheShopIsPaidForAndIsThePlayerTheLevelSpawns) {
  const CarCase& c = GetParam();
  const float wallet = 30000;
  RunResult run = play("store float CashF " + std::to_string(wallet) + "\n" + std::string(kOpeningToMenu) +
                           clicks("Cars", 1) + clicks(">", c.car) + clicks("Buy", 1) + clicks("Cars", 1) +
                           kMenuToLevel1,
                       true, "--state-objects Player --state-components MeshRenderer");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_EQ(s["globals"]["playerLevel.NumberPlayer"], c.car);
  EXPECT_FLOAT_EQ(s["globals"]["Cash.CashF"].get<float>(), wallet - c.price);
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), wallet - c.price);
  EXPECT_EQ(s["store"].contains("SellCar" + std::to_string(c.car)), c.car > 0) << "only a bought car is recorded";
  // The level spawns the chosen car's own template, with its own gun mount on the roof and controls.
  const std::string player = "Player" + std::to_string(c.car);
  EXPECT_EQ(objectPaths(s, "Player"), std::vector<std::string>{player});
  EXPECT_EQ(s["globals"]["Turrets1.m_somkFier"], player + "/Roof/Aim/GunMount/Smoke");
  EXPECT_TRUE(shown(s, player + "/Hud/Controls/Fire", "button"));
  int bodies = 0;
  for (const auto& e : s["components"]["MeshRenderer"]) {
    if (e["path"] != player + "/Body") continue;
    ++bodies;
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(e["fields"]["color"][i].get<float>(), c.body[i], 1e-6) << i;
  }
  EXPECT_EQ(bodies, 1);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarInLevel,
                         ::testing::Values(
                             // The free car: Buy on it charges nothing and records nothing.
                             CarCase{"FreeCar0BuyChargesNothing", 0, 0, {0.2f, 0.35f, 0.7f}},
                             CarCase{"Car1", 1, 10000, {0.75f, 0.15f, 0.1f}},
                             CarCase{"Car2", 2, 20000, {0.15f, 0.55f, 0.25f}},
                             CarCase{"Car3", 3, 25000, {0.9f, 0.75f, 0.1f}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
