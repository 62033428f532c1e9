// A bought car driven in level 1: the player buys car 2 in the shop, plays
// level 1 in it, drives it forward with the Gas button, brakes, and wins by
// holding fire, all through the screen's own controls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/e2e/e2e_play.h"

namespace ovr::test {
namespace {

TEST(CarInLevel1, BoughtCarTwoDrivesForwardOnTheGasAndWinsWithTheFireHeld) {
  const std::string buyCar2 = "click Cars\nwait 1\nclick >\nwait 1\nclick >\nwait 1\nclick Buy\nwait 1\nclick Cars\nwait 1\n";
  const std::string drive = "state " + testFile("-spawned.json") +
                            "\npress Gas\nwait 40\nrelease Gas\npress Brake\nwait 90\nrelease Brake\nwait 1\n"
                            "state " + testFile("-driven.json") + "\n";
  RunResult run = play("store float CashF 20000\n" + std::string(kOpeningToMenu) + buyCar2 + kMenuToLevel1 + drive +
                           "press Fire\nwait-seconds 60\n",
                       true, "--state-objects Player --state-components movecar");
  ASSERT_EQ(run.status, 0) << run.out;
  auto spawned = readState(testFile("-spawned.json"));
  auto driven = readState(testFile("-driven.json"));
  auto s = run.state();
  ASSERT_EQ(s["scene"], "Scene3");
  EXPECT_EQ(s["globals"]["playerLevel.NumberPlayer"], 2);
  ASSERT_EQ(objectPaths(s, "Player"), std::vector<std::string>{"Player2"});
  auto z = [](const nlohmann::json& state) { return state["objects"][0]["position"][2].get<float>(); };
  EXPECT_GT(z(driven), z(spawned) + 3) << "the gas drove the car forward";
  const auto& car = driven["components"]["movecar"][0];
  EXPECT_EQ(car["path"], "Player2");
  EXPECT_EQ(car["fields"]["UpCar"], false) << "the buttons let go";
  EXPECT_EQ(car["fields"]["breakCar"], false);
  EXPECT_LT(std::abs(car["fields"]["speedRotrt"].get<float>()), 1) << "the brake stopped it";
  EXPECT_GE(s["globals"]["Scoar.m_Score"].get<int>(), s["globals"]["Scoar.Scoer"].get<int>());
  EXPECT_EQ(s["store"]["LevelF1"], 1) << "level 1 is won";
  EXPECT_FLOAT_EQ(s["store"]["CashF"].get<float>(), s["globals"]["Cash.CashF"].get<float>());
}

}  // namespace
}  // namespace ovr::test
