// A four-wheeled car on a ground box: drive, roll, brake and steer.
#include <cmath>

#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

constexpr float kWheelRadius = 0.35f;

class CarTest : public PhysicsTest {
 protected:
  CarTest() {
    world.createCollider(staticBox({0, -0.5f, 0}, {300, 0.5f, 300}));
    chassis = world.createCollider(dynamic(ShapeDesc::box({0.9f, 0.3f, 2.0f}), {0, 1.0f, 0}, 1000.0f));
    car = world.createVehicle(chassis);
    for (float z : {1.4f, -1.4f})
      for (float x : {-0.8f, 0.8f}) {
        WheelDesc w;
        w.connectionPoint = {x, -0.2f, z};
        w.radius = kWheelRadius;
        w.steerable = z > 0;
        world.addWheel(car, w);
      }
    stepFor(50);  // settle on the springs
  }
  void setMotor(float torque) {
    for (int w : {2, 3}) world.setMotorTorque(car, w, torque);
  }
  // Bullet's wheels push the chassis up after it moved, so its vertical
  // velocity never reads zero on the springs: judge motion on the ground plane.
  float speed() const {
    const Vec3 v = world.velocity(chassis);
    return std::sqrt(v.x * v.x + v.z * v.z);
  }
  float heading() const {
    Vec3 f = world.pose(chassis).rotation * Vec3::forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
  }
  ColliderId chassis;
  VehicleId car;
};

TEST_F(CarTest, SettlesOnItsWheels) {
  ASSERT_EQ(world.wheelCount(car), 4);
  for (int w = 0; w < 4; ++w) {
    EXPECT_TRUE(world.wheelGrounded(car, w));
    EXPECT_NEAR(world.wheelPose(car, w).position.y, kWheelRadius, 0.05f);
    EXPECT_FLOAT_EQ(world.wheelRadius(car, w), kWheelRadius);
  }
  EXPECT_LT(speed(), 0.05f);
  EXPECT_NEAR(heading(), 0.0f, 0.1f);
}

TEST_F(CarTest, AcceleratesRollsForwardAndStopsUnderBrakes) {
  const float startZ = world.pose(chassis).position.z;
  setMotor(600.0f);
  stepFor(100);
  const Vec3 v = world.velocity(chassis);
  EXPECT_GT(v.z, 3.0f);
  EXPECT_LT(std::fabs(v.x), 0.1f);
  EXPECT_GT(world.pose(chassis).position.z, startZ + 2.0f);
  // Rolling without slip: rpm = speed / circumference * 60.
  const float rollingRpm = v.z / (2 * kPi * kWheelRadius) * 60.0f;
  for (int w = 0; w < 4; ++w) EXPECT_NEAR(world.wheelRpm(car, w), rollingRpm, 0.1f * rollingRpm) << "wheel " << w;

  setMotor(0);
  for (int w = 0; w < 4; ++w) world.setBrakeTorque(car, w, 1500.0f);
  EXPECT_FLOAT_EQ(world.brakeTorque(car, 0), 1500.0f);
  stepFor(150);
  EXPECT_LT(speed(), 0.1f);
  EXPECT_LT(std::fabs(world.wheelRpm(car, 0)), 3.0f);
}

TEST_F(CarTest, BackwardTorqueReversesWithNegativeRpm) {
  setMotor(-600.0f);
  stepFor(60);
  EXPECT_LT(world.velocity(chassis).z, -1.0f);
  EXPECT_LT(world.wheelRpm(car, 0), 0.0f);
}

class SteeringTest : public CarTest, public ::testing::WithParamInterface<float> {};

TEST_P(SteeringTest, TurnsTowardsTheSteeredSide) {
  const float steer = GetParam();
  for (int w : {0, 1}) world.setSteerAngle(car, w, steer);
  EXPECT_FLOAT_EQ(world.steerAngle(car, 0), steer);
  setMotor(400.0f);
  stepFor(150);
  // Positive steering turns +z towards +x, a positive yaw.
  EXPECT_GT(heading() * (steer > 0 ? 1.0f : -1.0f), 10.0f);
  // The steered wheel's axle (its roll leaves it be) shows the steering on top
  // of the heading.
  const Vec3 axle = world.wheelPose(car, 0).rotation * Vec3::right();
  const float wheelHeading = std::atan2(-axle.z, axle.x) * kRadToDeg;
  EXPECT_NEAR(deltaAngle(heading(), wheelHeading), steer, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, SteeringTest, ::testing::Values(20.0f, -20.0f));

TEST_F(CarTest, FixedWheelsRefuseSteeringAndBadWheelsAreNamed) {
  log.lines.clear();
  world.setSteerAngle(car, 2, 30.0f);
  EXPECT_FLOAT_EQ(world.steerAngle(car, 2), 0.0f);
  world.setMotorTorque(car, 7, 100.0f);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[1].find("no wheel 7"), std::string::npos);
}

TEST_F(CarTest, DestroyingTheChassisDestroysTheVehicle) {
  world.destroyCollider(chassis);
  EXPECT_FALSE(world.isValid(car));
  stepFor(2);
  EXPECT_EQ(world.wheelCount(car), 0);
}

}  // namespace
}  // namespace ovr::physics::testing
