// The player's car (the real template of car 0) on open ground: the held
// buttons' torques and steering, the coasting pull, the latched reverse, the
// speed gauge's tint with its gap, the engine pitch and the chase camera.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "enemies/MoveZombei.h"
#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "enemies/HealthEnemeis.h"
#include "tests/support/game_world.h"
#include "vehicles/movecar.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = VEHICLES_CONTENT_DIR;

struct Yard {
  GameWorld w{kContent, "drive_yard"};
  movecar& car;
  Yard() : car(w.component<movecar>("Player0")) {
    // Gas and reverse get torques of their own, so a mix-up of the two shows.
    car.moveUp = 2500;
    car.moveDown = 1800;
    // Two frames of 1/60 s always hold a physics step.
    w.frames(2);
  }
  // Every wheel's motor (or brake) torque, when they are all the same; NaN otherwise.
  float all(float WheelCollider::*field) {
    const float first = car.wc[0].get()->*field;
    for (auto& wheel : car.wc)
      if (wheel.get()->*field != first) return NAN;
    return first;
  }
  float motor() { return all(&WheelCollider::motorTorque); }
  float brake() { return all(&WheelCollider::brakeTorque); }
  float z() { return car.transform().position().z; }
};

TEST(PlayerCar, AtRestWithNothingHeldItDoesNotCreep) {
  Yard y;
  const float z0 = y.z();
  y.w.seconds(2);
  EXPECT_EQ(y.motor(), 0);
  EXPECT_NEAR(y.z(), z0, 0.05f);
}

TEST(PlayerCar, GasReleasedKeepsPullingAtAThirdAndABitUntilTheBrake) {
  Yard y;
  y.car.UpMove();
  y.w.frames(2);
  EXPECT_EQ(y.motor(), 2500);
  y.w.seconds(1);
  y.car.stopUpMove();
  y.w.frames(2);
  EXPECT_FLOAT_EQ(y.motor(), 875);
  const float speed = y.car.speedRotrt();
  y.w.seconds(1);
  EXPECT_FLOAT_EQ(y.motor(), 875);
  EXPECT_GT(y.car.speedRotrt(), speed) << "it keeps accelerating gently";

  y.car.BreakMove();
  y.w.frames(2);
  EXPECT_EQ(y.motor(), 0);
  EXPECT_EQ(y.brake(), 1800) << "the brake takes the reverse torque";
  y.car.StopBreakMove();
  y.w.frames(2);
  EXPECT_EQ(y.brake(), 0);
  y.w.frames(10);
  EXPECT_EQ(y.motor(), 0) << "after the brake it rolls freely, with no coasting pull";
}

TEST(PlayerCar, ReverseStaysAppliedAfterItsButtonIsLetGo) {
  Yard y;
  const float z0 = y.z();
  y.car.DownMove();
  y.w.frames(2);
  EXPECT_EQ(y.motor(), -1800);
  y.car.StopDownMove();
  y.w.seconds(1);
  EXPECT_EQ(y.motor(), -1800);
  EXPECT_LT(y.z(), z0 - 0.5f) << "the car backs away";
}

struct HeldCase {
  const char* name;
  bool gas, reverse, left, right;
  float motor, steer;  // steer: of wheels 0 and 3, in units of `steer`
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class Held : public ::testing::TestWithParam<HeldCase> {};

TEST_P(Held, ButtonsTogether) {
  const HeldCase& c = GetParam();
  Yard y;
  y.car.UpCar = c.gas;
  y.car.DownCar = c.reverse;
  y.car.Left = c.left;
  y.car.Right = c.right;
  y.w.frames(2);
  EXPECT_EQ(y.motor(), c.motor);
  EXPECT_EQ(y.car.wc[0]->steerAngle, c.steer * y.car.steer);
  EXPECT_EQ(y.car.wc[3]->steerAngle, c.steer * y.car.steer);
  EXPECT_EQ(y.car.wc[1]->steerAngle, 0);
  EXPECT_EQ(y.car.wc[2]->steerAngle, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Held,
                         ::testing::Values(HeldCase{"GasAndReverseReverses", true, true, false, false, -1800, 0},
                                           HeldCase{"GasAloneTakesTheGasTorque", true, false, false, false, 2500, 0},
                                           HeldCase{"LeftAndRightTurnsRight", false, false, true, true, 0, 1},
                                           HeldCase{"LeftTurnsLeft", false, false, true, false, 0, -1},
                                           HeldCase{"NeitherIsStraight", false, false, false, false, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerCar, EnginePitchHasItsClamps) {
  struct {
    float speed, pitch;
  } cases[] = {{68, 2}, {90, 2}, {34, 1}, {0, 0}, {-20, -20.0f / 34}, {-34, 1}, {-50, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(movecar::enginePitch(c.speed / 34), c.pitch) << "speed " << c.speed;
}

TEST(PlayerCar, GaugeTurnsRedAt60StaysRedAt45AndTurnsYellowAt30) {
  Yard y;
  Image& tint = *y.car.ColorSpeed;
  const Color yellow = movecar::kYellow, red = movecar::kRed;
  EXPECT_EQ(tint.color(), yellow);
  y.car.UpMove();
  // Below 60 it keeps its yellow; at 60 it is red.
  while (y.car.speedK->value() < movecar::kRedFrom && y.w.world->time().time < 20) {
    EXPECT_EQ(tint.color(), yellow) << "at " << y.car.speedK->value();
    y.w.frames(2);
  }
  ASSERT_GE(y.car.speedK->value(), movecar::kRedFrom);
  EXPECT_EQ(tint.color(), red);
  y.car.stopUpMove();
  y.car.BreakMove();
  while (y.car.speedK->value() > 45) y.w.frames(2);
  EXPECT_EQ(tint.color(), red) << "in the gap the tint stays";
  while (y.car.speedK->value() > 31) y.w.frames(2);
  EXPECT_EQ(tint.color(), red);
  while (y.car.speedK->value() > 30) y.w.frames(2);
  EXPECT_EQ(tint.color(), yellow);

  // At about 30 the pitch is the speed over 34, inside both clamps; the sound's
  // speed is the wheel's radius times pi times its turns a minute, over 34000.
  auto& sound = *y.car.audioSource;
  ASSERT_NEAR(y.car.speedK->value(), 30, 1.5f);
  EXPECT_NEAR(sound.pitch, y.car.speedK->value() / 34, 1e-4f);
  const WheelCollider& rear = *y.car.wc[1];
  EXPECT_NEAR(y.car.SpeedSound(), rear.radius * 3.14159265f * rear.rpm() * 60 / 34000, 1e-4f);
}

TEST(PlayerCar, DraggingOrbitsTheCameraInAWorldHeadingWithItsHeightClamped) {
  Yard y;
  FixedTouchField& field = *y.car.TouchField;
  // The test is the finger: the field's own reading of the pointer is switched off.
  field.setEnabled(false);
  Transform& camera = Camera::main(*y.w.world)->transform();
  auto drag = [&](Vec2 d) {
    field.TouchDist = d;
    y.w.frames(1);
  };
  drag({450, 0});  // 90 degrees
  const Vec3 car = y.car.transform().position();
  const Vec3 expected = car + Quat::angleAxis(90, Vec3::up()) * Vec3{0, y.car.CameraPosY, y.car.CameraPosZ};
  EXPECT_NEAR(y.car.CameraAngleY, 90, 1e-3f);
  EXPECT_NEAR(distance(camera.position(), expected), 0, 1e-3f);
  const Vec3 look = (car + Vec3{0, 2, 0} - camera.position()).normalized();
  EXPECT_GT(dot(camera.forward(), look), 0.9999f);
  drag({0, 0});
  // The marker takes the heading of the frame before, plus 180.
  EXPECT_GT(dot(y.car.pointcamiraRotet->transform().forward(), Quat::angleAxis(270, Vec3::up()) * Vec3::forward()),
            0.9999f);

  drag({0, 10000});
  EXPECT_EQ(y.car.CameraPosY, 0);
  drag({0, -10000});
  EXPECT_EQ(y.car.CameraPosY, 5);
}

TEST(PlayerCar, WheelModelsRollWithTheirWheelsAndSteerWithTheFrontOnes) {
  Yard y;
  const Quat rest = y.car.wct[1]->transform().localRotation();
  y.car.UpMove();
  y.car.RightMone();
  y.w.seconds(0.5f);
  EXPECT_LT(dot(y.car.wct[1]->transform().localRotation() * Vec3::up(), rest * Vec3::up()), 0.999f)
      << "the rear wheel model has rolled";
  // Seen from above, a steered model's axle is turned by the steering angle from the car's
  // own (the model's roll leaves the axle's line as it is).
  auto axleHeading = [&](int i) {
    const Vec3 axle = y.car.wct[i]->transform().localRotation() * Vec3::right();
    float a = std::atan2(-axle.z, axle.x) * kRadToDeg;
    if (a > 90) a -= 180;
    if (a <= -90) a += 180;
    return a;
  };
  EXPECT_NEAR(axleHeading(0), y.car.steer, 0.5f);
  EXPECT_NEAR(axleHeading(3), y.car.steer, 0.5f);
  EXPECT_NEAR(axleHeading(1), 0, 0.5f);

  y.car.updatesteer();
  Vec3 p;
  Quat q;
  y.car.wc[2]->getWorldPose(p, q);
  EXPECT_NEAR(distance(y.car.wct[2]->transform().position(), p), 0, 1e-4f);
}

TEST(PlayerCar, DrivingIntoAZombieDoesNotKillIt) {
  GameWorld w{kContent, "zombie_yard"};
  haethEnemeyLevel::m_heathEnemy = 30;
  movecar& car = w.component<movecar>("Player0");
  car.UpMove();
  const float cash = Cash::CashF;
  bool met = false;
  for (int i = 0; i < 240 && w.world->find("Zombie"); ++i) {
    w.frames(1);
    met = met || distance(car.transform().position(), w.object("Zombie").transform().position()) < 3;
  }
  EXPECT_TRUE(met) << "the car reached the zombie";
  ASSERT_NE(w.world->find("Zombie"), nullptr);
  EXPECT_GT(w.component<HealthEnemeis>("Zombie").health, 0);
  EXPECT_EQ(Scoar::m_Score, 0);
  EXPECT_EQ(Cash::CashF, cash);
}

}  // namespace
}  // namespace ovr::test
