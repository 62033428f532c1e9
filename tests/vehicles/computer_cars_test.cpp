// The computer cars on their yards: a traffic car's steering, waypoint wrap,
// top-speed cut and brake lights; the pursuer's brake along x; the gunners'
// fire switch; the wheel models on their wheels.
#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <string>
#include <vector>

#include "enemies/shootEnemy.h"
#include "tests/support/game_world.h"
#include "vehicles/CarEngine.h"
#include "vehicles/CarIA.h"
#include "vehicles/CarWheel.h"
#include "vehicles/MoveCarAI.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = VEHICLES_CONTENT_DIR;

// The world is declared before the reference because members are initialised in declaration order:
// the scene must be loaded before its "Car" can be looked up. The world owns the component, so the
// reference lasts as long as the fixture.
struct Traffic {
  GameWorld w{kContent, "traffic_yard"};
  CarEngine& car;
  Traffic() : car(w.component<CarEngine>("Car")) {}
  void nodeAt(int i, Vec3 p) { car.nodes[i]->transform().setPosition(p); }
};

TEST(TrafficCar, TakesEveryTransformBelowItsPathInHierarchyOrder) {
  Traffic t;
  std::vector<std::string> names;
  for (auto& n : t.car.nodes) names.push_back(n->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Node0", "Node1", "Node1a", "Node2"}));
}

struct SteerCase {
  const char* name;
  Vec3 goal;  // from the car, which faces +z
  // Both bounds are inclusive and in degrees; a negative angle steers left.
  float lo, hi;
};
// GoogleTest finds this by the parameter's namespace and shows the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class TrafficSteering : public ::testing::TestWithParam<SteerCase> {};

// The angle is the goal's sideways offset divided by its full distance, times 45 degrees. Straight
// right gives 30 / 30 * 45 = 45. Behind and right gives 20 / 28.28 * 45, about 31.8, so a goal
// behind the car still gets a partial angle, which the wide range of 1 to 44 admits.
TEST_P(TrafficSteering, IsTheSidewaysShareOfTheWayTimesTheLargestAngle) {
  Traffic t;
  t.nodeAt(0, t.car.transform().position() + GetParam().goal);
  t.w.frames(2);
  EXPECT_GE(t.car.wheelFL->steerAngle, GetParam().lo);
  EXPECT_LE(t.car.wheelFL->steerAngle, GetParam().hi);
  EXPECT_EQ(t.car.wheelFR->steerAngle, t.car.wheelFL->steerAngle);
  EXPECT_EQ(t.car.wheelRL->steerAngle, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrafficSteering,
                         ::testing::Values(SteerCase{"StraightAhead", {0, 0, 30}, -0.01f, 0.01f},
                                           SteerCase{"StraightRight", {30, 0, 0}, 44.99f, 45.01f},
                                           SteerCase{"StraightLeft", {-30, 0, 0}, -45.01f, -44.99f},
                                           SteerCase{"BehindAndRight", {20, 0, -20}, 1, 44}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TrafficCar, WithinHalfAUnitOfTheLastWaypointTheFirstIsDue) {
  Traffic t;
  // Index 3 is the last of the yard's four nodes, so the next step has to wrap to 0.
  t.car.currectNode = 3;
  t.nodeAt(3, t.car.transform().position() + Vec3{0, 0, 0.6f});
  t.w.frames(2);
  EXPECT_EQ(t.car.currectNode, 3) << "0.6 away is not there yet";
  // The car's position is read again because it may have moved during the two frames before.
  t.nodeAt(3, t.car.transform().position() + Vec3{0, 0, 0.45f});
  t.w.frames(2);
  EXPECT_EQ(t.car.currectNode, 0);
}

TEST(TrafficCar, PullsOnlyBelowTheTopSpeed) {
  Traffic t;
  t.car.maxSpeed = 12;
  t.car.maxMotorTorque = 900;
  t.w.frames(2);
  bool cut = false, pulled = false;
  for (int i = 0; i < 400; ++i) {
    t.w.frames(2);
    // The speed is the front wheel's rim: 2 pi r times its turns a minute, in
    // metres an hour over a thousand. The wheel has moved on by one step since.
    const WheelCollider& front = *t.car.wheelFL;
    const float rim = 2 * 3.14159265f * front.radius * front.rpm() * 60 / 1000;
    if (std::fabs(rim) > 2) {
      ASSERT_NEAR(t.car.currentSpeed / rim, 1, 0.3f) << "rim speed " << rim;
    }
    const float expected = t.car.currentSpeed < t.car.maxSpeed ? 900.0f : 0.0f;
    ASSERT_EQ(t.car.wheelFL->motorTorque, expected) << "at speed " << t.car.currentSpeed;
    EXPECT_EQ(t.car.wheelFR->motorTorque, expected);
    EXPECT_EQ(t.car.wheelRL->motorTorque, 0);
    (expected == 0 ? cut : pulled) = true;
  }
  EXPECT_TRUE(cut && pulled) << "the speed went past the top and back below it";
}

TEST(TrafficCar, BrakingBrakesTheRearWheelsAndLightsTheBrakeLights) {
  Traffic t;
  t.w.frames(2);
  EXPECT_EQ(t.car.carRenderer->color, t.car.textureNormal);
  EXPECT_EQ(t.car.wheelRL->brakeTorque, 0);
  t.car.isBraking = true;
  t.w.frames(2);
  EXPECT_EQ(t.car.carRenderer->color, t.car.textureBraking);
  EXPECT_EQ(t.car.wheelRL->brakeTorque, t.car.maxBrakeTorque);
  EXPECT_EQ(t.car.wheelRR->brakeTorque, t.car.maxBrakeTorque);
  EXPECT_EQ(t.car.wheelFL->motorTorque, 0);
}

// The models are compared with the wheels' world positions only; the rotation is fetched because
// getWorldPose fills both.
TEST(TrafficCar, DrivesItsLoopAndItsWheelModelsStayOnTheirWheels) {
  Traffic t;
  t.w.seconds(20);
  EXPECT_NE(t.car.currectNode, 0) << "it reached waypoints";
  for (const char* w : {"FL", "FR", "RL", "RR"}) {
    const CarWheel& model = t.w.component<CarWheel>(std::string("Car/WheelModels/") + w);
    Vec3 p;
    Quat q;
    model.targetWheel->getWorldPose(p, q);
    EXPECT_NEAR(distance(model.transform().position(), p), 0, 0.5f) << w;
  }
}

struct Pursuit {
  GameWorld w{kContent, "pursuit_yard"};
  CarIA& chaser;
  Pursuit() : chaser(w.component<CarIA>("Chaser")) {}
  void targetAt(Vec3 p) { w.object("Target").transform().setPosition(p); }
};

struct PursuitCase {
  const char* name;
  // The target's offset from the chaser along each world axis.
  float dx, dz;
  bool drives;
};
void PrintTo(const PursuitCase& c, std::ostream* os) { *os << c.name; }

class PursuerBrake : public ::testing::TestWithParam<PursuitCase> {};

// The chaser drives when the size of the x offset is at least 20 and brakes below that, whatever z
// is. At 19.9 along x and 300 along z the target is some 300 away, yet the car brakes; at -20 it
// drives, though Distinstion keeps its sign.
TEST_P(PursuerBrake, GoesOnTheXDistanceAlone) {
  const PursuitCase& c = GetParam();
  Pursuit p;
  p.targetAt(p.chaser.transform().position() + Vec3{c.dx, 0, c.dz});
  p.w.frames(2);
  EXPECT_NEAR(p.chaser.Distinstion, c.dx, 1e-3f);
  for (auto& wheel : p.chaser.WCEnemy) {
    EXPECT_EQ(wheel->motorTorque, c.drives ? p.chaser.SpeedCar : 0);
    EXPECT_EQ(wheel->brakeTorque, c.drives ? 0 : CarIA::kHardBrake);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PursuerBrake,
                         ::testing::Values(PursuitCase{"NearAlongXFarAlongZBrakes", 19.9f, 300, false},
                                           PursuitCase{"TwentyAlongXDrives", 20, 0, true},
                                           PursuitCase{"TwentyBackAlongXDrives", -20, 5, true},
                                           PursuitCase{"OnTopBrakes", 0, 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// With equal offsets along x and z the sideways share is 30 / 42.43 = 0.7071 of the largest angle.
// Wheel 1 must stay straight.
TEST(Pursuer, SteersItsWheelsZeroAndThreeTowardsTheTarget) {
  Pursuit p;
  p.targetAt(p.chaser.transform().position() + Vec3{30, 0, 30});
  p.w.frames(2);
  EXPECT_NEAR(p.chaser.WCEnemy[0]->steerAngle, 0.7071f * p.chaser.maxSteerAngle, 0.2f);
  EXPECT_EQ(p.chaser.WCEnemy[3]->steerAngle, p.chaser.WCEnemy[0]->steerAngle);
  EXPECT_EQ(p.chaser.WCEnemy[1]->steerAngle, 0);
}

// The limit is on the signed x, not on its size: 17 is on, 17.1 is off, and -300 is still on. The
// marker's z of 50 plays no part.
TEST(FireSwitch, IsOnWithTheMarkerAtMost17AlongX) {
  struct {
    float x;
    bool on;
  } cases[] = {{17, true}, {17.1f, false}, {-300, true}, {0, true}};
  Pursuit p;
  auto& gunner = p.w.component<MoveCarAI>("Gunner");
  for (const auto& c : cases) {
    // The switch is static and outlives each case, so it starts at the opposite value: only a
    // write made during the frames can satisfy the check.
    shootEnemy::fiercliack = !c.on;
    p.w.object("Marker").transform().setPosition({c.x, 0, 50});
    p.w.frames(2);
    EXPECT_EQ(shootEnemy::fiercliack, c.on) << "marker at x " << c.x;
    EXPECT_FLOAT_EQ(gunner.Renge, c.x);
  }
}

}  // namespace
}  // namespace ovr::test
