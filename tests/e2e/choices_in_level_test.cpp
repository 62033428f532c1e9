// The gun and the car chosen in the shop's carousels, seen in level 1
// ("Scene3"): the gun model on the player's mount and the player object that
// the level spawns. The player buys with the carousel's Buy button and walks
// into the level from the menu, in the same run.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

std::string clicks(const std::string& label, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click " + label + "\nwait 1\n";
  return s;
}

class GunInLevel : public ::testing::TestWithParam<int> {};

TEST_P(GunInLevel, TheGunBoughtInTheShopSitsOnTheMount) {
  const int gun = GetParam();
  // The gun view is the car view with its Guns toggle on; both go off again for the level buttons.
  RunResult run = play("store float CashF 80000\n" + std::string(kOpeningToMenu) + clicks("Cars", 1) +
                           clicks("Guns", 1) + clicks(">", gun) + clicks("Buy", 1) + clicks("Guns", 1) +
                           clicks("Cars", 1) + kMenuToLevel1,
                       true, "--state-objects forwardBullet");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_EQ(s["globals"]["CantrollGun.numbreGunChange"], gun);
  // Each gun model makes its own first fire point: one gun, and it is number `gun`.
  EXPECT_EQ(objectPaths(s, "forwardBullet"),
            std::vector<std::string>{"Player0/Roof/Aim/GunMount/Mount/Gun" + std::to_string(gun) + "/pointfier"});
}

INSTANTIATE_TEST_SUITE_P(Guns, GunInLevel, ::testing::Values(0, 1, 2, 3),
                         [](const auto& p) { return "Gun" + std::to_string(p.param); });

class CarInLevel : public ::testing::TestWithParam<int> {};

TEST_P(CarInLevel, TheCarBoughtInTheShopIsThePlayerTheLevelSpawns) {
  const int car = GetParam();
  RunResult run = play("store float CashF 25000\n" + std::string(kOpeningToMenu) + clicks("Cars", 1) +
                           clicks(">", car) + clicks("Buy", 1) + clicks("Cars", 1) + kMenuToLevel1,
                       true, "--state-objects Player");
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = run.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_EQ(s["globals"]["playerLevel.NumberPlayer"], car);
  EXPECT_EQ(objectPaths(s, "Player"), std::vector<std::string>{"Player" + std::to_string(car)});
  // The spawned car carries its own gun mount on the roof and its controls.
  EXPECT_EQ(s["globals"]["Turrets1.m_somkFier"], "Player" + std::to_string(car) + "/Roof/Aim/GunMount/Smoke");
  EXPECT_TRUE(shown(s, "Player" + std::to_string(car) + "/Hud/Controls/Fire", "button"));
}

INSTANTIATE_TEST_SUITE_P(Cars, CarInLevel, ::testing::Values(0, 1, 2, 3),
                         [](const auto& p) { return "Car" + std::to_string(p.param); });

}  // namespace
}  // namespace ovr::test
