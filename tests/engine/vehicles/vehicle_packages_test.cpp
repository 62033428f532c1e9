/*
 * Drives an arcade car from its input axes plus two extra inputs, and checks the throttle,
 * steering and wheel values a fixed step leaves behind. The extras are plain floats in the fixture
 * that the input service points to, so a test writes them and the next step picks them up. The lap
 * tests skip the driving: they hand checkpoints and colliders straight to the race component in a
 * given order, then compare its lap count and next checkpoint.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/engine/vehicles/vehicles_test_world.h"

namespace ovr::test {
namespace {

struct ArcadeFixture : VehiclesTestWorld {
  float up = 0, lift = 0;
  ArcadeExtraInput extra{&up, &lift};
  ArcadeFixture() : VehiclesTestWorld("arcade") { world->provideService<ArcadeExtraInput>(extra); }
  ArcadeVehicle& arcade() { return *object("Car").getComponent<ArcadeVehicle>(); }
  void axes(float gas, float turn) {
    world->inputState().setAxisValue("Gas", gas);
    world->inputState().setAxisValue("Turn", turn);
  }
};

TEST(ArcadeVehicle, AddsTheGamesExtraInputBeforeTheSteeringCurveAndRange) {
  ArcadeFixture t;
  t.axes(0.25f, 0.2f);
  t.up = 0.5f;
  t.lift = 0.3f;
  t.steps(1);
  EXPECT_FLOAT_EQ(t.arcade().throttle(), 0.75f);
  EXPECT_FLOAT_EQ(t.arcade().steering(), 0.5f);
  // The response curve reads 0.2 at 0.5: 0.2 x 30 degrees on the front wheels only.
  EXPECT_NEAR(t.wheel("FrontLeft").steerAngle, 6.0f, 1e-4f);
  EXPECT_NEAR(t.wheel("FrontRight").steerAngle, 6.0f, 1e-4f);
  EXPECT_FLOAT_EQ(t.wheel("RearLeft").steerAngle, 0.0f);
  EXPECT_FLOAT_EQ(t.wheel("RearLeft").motorTorque, 750.0f);

  t.lift = -1.0f;  // left, past the range once added
  t.steps(1);
  // 0.2 - 1.0 stays inside -1..1 and comes through as it is, while the throttle below sums to 0.25
  // + 1.0 = 1.25 and is cut to 1.
  EXPECT_FLOAT_EQ(t.arcade().steering(), -0.8f);
  t.up = 1.0f;
  t.steps(1);
  EXPECT_FLOAT_EQ(t.arcade().throttle(), 1.0f) << "held within the range";

  // The extras still hold 1 and -1 here, so reading the bare axis values again shows they are
  // ignored.
  t.arcade().playerCar = false;
  t.steps(1);
  EXPECT_FLOAT_EQ(t.arcade().throttle(), 0.25f) << "only the player's car takes the extras";
  EXPECT_FLOAT_EQ(t.arcade().steering(), 0.2f);
}

TEST(ArcadeVehicle, DrivesOffOnTheExtraThrottleAloneAndBrakesWhenItIsReversed) {
  ArcadeFixture t;
  t.steps(50);
  t.up = 1.0f;
  t.steps(100);
  EXPECT_GT(t.arcade().speed(), 3.0f);
  t.up = -1.0f;
  // The car is still rolling forwards, so one step of reversed throttle gives brake torque instead
  // of motor torque.
  t.steps(1);
  EXPECT_FLOAT_EQ(t.wheel("RearLeft").motorTorque, 0.0f);
  EXPECT_GT(t.wheel("RearLeft").brakeTorque, 0.0f);
}

struct LapCase {
  const char* name;
  std::vector<int> entered;  // checkpoint indices in the order they are entered; -1: the other car at checkpoint 0
  int laps, next;
};
void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }

class RaceCheckpointsLaps : public ::testing::TestWithParam<LapCase> {};

// Only the expected checkpoint moves the race on; a wrong one is ignored and keeps the progress
// made. With {0, 2, 1, 2}: 0 makes 1 next, 2 is ignored, 1 makes 2 next, and 2 completes the lap
// and wraps next to 0.
TEST_P(RaceCheckpointsLaps, CountsALapOnlyWhenEnteredInOrder) {
  const LapCase& c = GetParam();
  VehiclesTestWorld t("track");
  t.steps(1);
  auto& race = *t.object("Race").getComponent<RaceCheckpoints>();
  auto& racer = *t.object("Racer").getComponent<Collider>();
  auto& other = *t.object("Other").getComponent<Collider>();
  for (int i : c.entered) {
    Object& checkpoint = t.object("Check" + std::to_string(i < 0 ? 0 : i));
    race.enterCheckpoint(checkpoint, i < 0 ? other : racer);
  }
  EXPECT_EQ(race.laps(), c.laps);
  EXPECT_EQ(race.nextCheckpoint(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Entries, RaceCheckpointsLaps,
                         ::testing::Values(LapCase{"two_laps_in_order", {0, 1, 2, 0, 1, 2}, 2, 0},
                                           LapCase{"part_of_a_lap", {0, 1}, 0, 2},
                                           LapCase{"skipping_one_counts_nothing", {0, 2, 0, 2}, 0, 1},
                                           LapCase{"the_skipped_one_then_on", {0, 2, 1, 2}, 1, 0},
                                           LapCase{"backwards", {2, 1, 0, 2, 1, 0}, 0, 2},
                                           LapCase{"entered_twice", {0, 0, 1, 1, 2, 2}, 1, 0},
                                           LapCase{"another_car", {-1, 0, 1, 2}, 1, 0}),
                         [](const ::testing::TestParamInfo<LapCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ovr::test
