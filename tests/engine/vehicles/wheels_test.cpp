#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/vehicles/vehicles_test_world.h"

namespace ovr::test {
namespace {

// The car of car.json settles on its springs first.
constexpr int kSettle = 100;

// Along the ground: a chassis at rest on its springs reads about g * dt upwards
// straight after a step (the suspension's push is spent in the next one).
float groundSpeed(Rigidbody& body) {
  Vec3 v = body.velocity();
  return std::hypot(v.x, v.z);
}

TEST(WheelCollider, CarAcceleratesUnderMotorTorqueReportsItsRpmAndStopsUnderBrakeTorque) {
  VehiclesTestWorld t("car");
  t.steps(kSettle);
  ASSERT_LT(groundSpeed(t.car()), 0.05f) << "resting on its wheels";
  ASSERT_TRUE(t.wheel("RearLeft").isGrounded());
  const float startZ = t.object("Car").transform().position().z;

  // 4 x 400 N*m on 0.4 m wheels: 4000 N on 1200 kg, about 3.3 m/s^2.
  t.eachWheel([](WheelCollider& w) { w.motorTorque = 400; });
  t.steps(100);
  const float speed = t.car().velocity().z;
  EXPECT_GT(speed, 4.5f);
  EXPECT_LT(speed, 7.5f);
  EXPECT_GT(t.object("Car").transform().position().z - startZ, 4.0f);
  EXPECT_LT(std::abs(t.car().velocity().x), 0.2f) << "straight ahead";
  // A rolling wheel turns v / (2 pi r) times a second.
  const float expectedRpm = speed / (2 * kPi * 0.4f) * 60;
  t.eachWheel([&](WheelCollider& w) { EXPECT_NEAR(w.rpm(), expectedRpm, expectedRpm * 0.15f) << w.object().name(); });

  t.eachWheel([](WheelCollider& w) {
    w.motorTorque = 0;
    w.brakeTorque = 3000;
  });
  t.steps(100);
  EXPECT_LT(groundSpeed(t.car()), 0.1f);
  EXPECT_NEAR(t.wheel("FrontLeft").rpm(), 0.0f, 1.0f);
  t.steps(50);
  EXPECT_LT(groundSpeed(t.car()), 0.1f) << "a brake never pushes backwards";
}

TEST(WheelCollider, SteeredFrontWheelsTurnTheCarTowardsTheirAngle) {
  VehiclesTestWorld t("car");
  t.steps(kSettle);
  t.eachWheel([](WheelCollider& w) { w.motorTorque = 300; });
  t.wheel("FrontLeft").steerAngle = 20;
  t.wheel("FrontRight").steerAngle = 20;
  t.steps(150);
  const Transform& body = t.object("Car").transform();
  const float yaw = body.eulerAngles().y;
  EXPECT_GT(yaw, 10.0f) << "a positive angle turns right";
  EXPECT_LT(yaw, 180.0f);
  EXPECT_GT(body.position().x, 0.5f);

  // The wheel's pose follows its steering (its axle turns; the roll keeps the axle)
  // and hangs below the suspension's top.
  Vec3 at;
  Quat turned;
  t.wheel("FrontLeft").getWorldPose(at, turned);
  EXPECT_NEAR(angleBetween(turned * Vec3::right(), body.right()), 20.0f, 3.0f);
  EXPECT_LT(body.inverseTransformPoint(at).y, -0.2f);
  EXPECT_NEAR(at.y, 0.4f, 0.1f) << "the wheel's centre is a radius above the ground";
}

TEST(WheelCollider, WheelRemovedFromTheCarLeavesTheOthersDriving) {
  VehiclesTestWorld t("car");
  t.steps(kSettle);
  t.world->remove(t.object("Car/RearRight"));
  t.steps(1);
  for (const char* name : {"FrontLeft", "FrontRight", "RearLeft"}) t.wheel(name).motorTorque = 400;
  t.steps(60);
  EXPECT_GT(t.car().velocity().z, 1.0f);
  EXPECT_GT(t.wheel("RearLeft").rpm(), 10.0f);
  for (const std::string& line : t.log.lines()) EXPECT_EQ(line.find("PHYSICS"), std::string::npos) << line;
}

TEST(CarDrive, DrivesToItsTopSpeedAndTheHandBrakeHoldsOnlyTheRearWheels) {
  VehiclesTestWorld t("car");
  auto& drive = *t.object("Car").getComponent<CarDrive>();
  t.steps(kSettle);
  for (int i = 0; i < 200; ++i) {
    drive.move(0, 1, 0, 0);
    t.steps(1);
  }
  EXPECT_GT(drive.currentSpeed(), 3.5f);
  EXPECT_LT(drive.currentSpeed(), 4.6f) << "no drive past the top speed";

  drive.move(-0.5f, 0, 0.2f, 1);
  EXPECT_FLOAT_EQ(t.wheel("FrontLeft").steerAngle, -10.0f);
  EXPECT_FLOAT_EQ(t.wheel("RearLeft").steerAngle, 0.0f);
  EXPECT_FLOAT_EQ(t.wheel("FrontRight").brakeTorque, 600.0f);
  EXPECT_FLOAT_EQ(t.wheel("RearRight").brakeTorque, 5000.0f);
  EXPECT_FLOAT_EQ(t.wheel("RearRight").motorTorque, 0.0f);
}

}  // namespace
}  // namespace ovr::test
