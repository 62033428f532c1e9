// The orbit cameras' drags and clamps, the step orbit's swipe threshold and the
// follow camera's return, through a world over a scene of cameras.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cameras/CameraCantrol.h"
#include "cameras/CameraCantrool.h"
#include "cameras/CameraMator.h"
#include "cameras/cameratransform.h"
#include "cameras/moveCamer.h"
#include "player/FixedTouchField.h"
#include "tests/support/game_world.h"

namespace ovr::test {
namespace {

constexpr Vec2 kPress{600, 300};

// Loads the camera scene and runs one frame before a test touches it. The helpers drive the orbit
// on "Aim" through the touch field and read the result from the main camera.
struct CameraWorld : GameWorld {
  CameraWorld() : GameWorld(CAMERAS_CONTENT_DIR) {
    load("cameras");
    frames(1);
  }
  CameraCantrool& orbit() { return component<CameraCantrool>("Aim"); }
  Transform& camera() { return object("Main Camera").transform(); }
  // A drag on the touch field of `d` pixels in one frame, from a press at kPress.
  void drag(Vec2 d) {
    // The press lands at kPress and the pointer moves before the frame runs, so that one frame
    // sees the whole distance. The field stays pressed until release(), which is what keeps the
    // orbit switched on for the checks.
    auto& field = component<FixedTouchField>("Touch");
    world->inputState().setPointer(kPress);
    field.onPointerDown({kPress, -1});
    world->inputState().setPointer(kPress + d);
    frames(1);
  }
  void release() {
    component<FixedTouchField>("Touch").onPointerUp({kPress, -1});
    frames(1);
  }
};

// The table implies 0.2 degrees of yaw and 0.02 units of height per pixel: 100 pixels right turn
// 20 degrees, 100 pixels up lower the camera from 3 to 1. In the clamped rows, 300 pixels would
// take height 1 to -5 and height 4 to 10, so they end at 0 and 5.
struct DragCase {
  const char* name;
  float startHeight;
  Vec2 drag;
  float yawTurned;  // degrees
  float height;     // camera height above the orbit centre afterwards
};

// Found by GoogleTest through argument-dependent lookup; it prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// The instantiated suite is called Drags/OrbitDrag, so the plain TEST below can use the name
// OrbitDrag without mixing fixtures in one suite.
class OrbitDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(OrbitDrag, TurnsByTheDragAndKeepsTheHeightWithinZeroToFive) {
  const DragCase& c = GetParam();
  CameraWorld w;
  w.orbit().CameraPosY = c.startHeight;
  w.drag(c.drag);
  ASSERT_TRUE(CameraCantrool::CamreaTach) << "the pressed field switches the orbit on";
  EXPECT_NEAR(w.orbit().CameraAngleY, c.yawTurned, 1e-3f);
  EXPECT_NEAR(w.orbit().CameraPosY, c.height, 1e-4f);
  // The orbit centre is the origin: the camera sits 6 units behind it at the given height, swung
  // around the vertical axis by the yaw.
  const Vec3 expected = Quat::angleAxis(c.yawTurned, Vec3::up()) * Vec3{0, c.height, -6};
  EXPECT_LT(distance(w.camera().position(), expected), 1e-3f);
  // It looks at the point 2 units above the centre.
  const Vec3 look = (Vec3{0, 2, 0} - expected).normalized();
  EXPECT_GT(dot(w.camera().forward(), look), 0.9999f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, OrbitDrag,
    ::testing::Values(DragCase{"HundredPixelsRightTurnsTwenty", 3, {100, 0}, 20, 3},
                      DragCase{"HundredPixelsUpLowersTwo", 3, {0, 100}, 0, 1},
                      DragCase{"NeverBelowZero", 1, {0, 300}, 0, 0},
                      DragCase{"NeverAboveFive", 4, {0, -300}, 0, 5}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OrbitDrag, ReleasingReturnsToTheFollowPoint) {
  CameraWorld w;
  w.drag({150, 0});
  w.release();
  EXPECT_FALSE(CameraCantrool::CamreaTach);
  // Two seconds at 60 frames a second, time for the camera to settle at its follow point, 5 units
  // behind rather than the orbit's 6.
  w.frames(120);
  EXPECT_LT(distance(w.camera().position(), Vec3{0, 3, -5}), 1e-3f) << "pulled back onto its point";
  EXPECT_GT(dot(w.object("Aim/Rig").transform().forward(), Vec3::forward()), 0.9999f)
      << "the rig takes the orbit centre's rotation again";
}

struct ClampCase {
  const char* name;
  float axis;    // "Mouse Y" held
  float degree;  // the pitch it ends at
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class PlayerOrbit : public ::testing::TestWithParam<ClampCase> {};

TEST_P(PlayerOrbit, PitchStaysWithinZeroToEighty) {
  CameraWorld w;
  auto& orbit = w.component<cameratransform>("Orbit");
  // Without this call the orbit ignores the mouse axes, as the released test below shows.
  orbit.moust();
  w.world->inputState().setAxisValue("Mouse Y", GetParam().axis);
  w.frames(60);
  EXPECT_FLOAT_EQ(orbit.currentY, GetParam().degree);
}

INSTANTIATE_TEST_SUITE_P(Pitch, PlayerOrbit,
                         ::testing::Values(ClampCase{"PushedUp", 5, 80}, ClampCase{"PushedDown", -5, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerOrbit, ReleasedIgnoresTheMouseAndSitsBehindAndAboveThePlayer) {
  CameraWorld w;
  auto& orbit = w.component<cameratransform>("Orbit");
  w.world->inputState().setAxisValue("Mouse X", 5);
  w.world->inputState().setAxisValue("Mouse Y", 5);
  w.frames(10);
  EXPECT_EQ(orbit.currentX, 0);
  EXPECT_EQ(orbit.currentY, 0);
  const Transform& t = w.object("Orbit").transform();
  // The player stands at (4, 0, 2), so this is 3 units above and 10 behind.
  EXPECT_LT(distance(t.position(), Vec3{4, 3, -8}), 1e-4f);
  EXPECT_GT(dot(t.forward(), (Vec3{4, 0, 2} - t.position()).normalized()), 0.9999f);
}

TEST(SharedOrbit, PitchHeldWithinZeroToFiftyAndTheYawSharedByAll) {
  CameraWorld w;
  w.world->inputState().setKey(Key::Mouse0, true);
  w.world->inputState().setAxisValue("Mouse X", 2);
  w.world->inputState().setAxisValue("Mouse Y", 3);
  w.frames(30);
  EXPECT_FLOAT_EQ(w.component<moveCamer>("Spin0").currentY, 50);
  EXPECT_FLOAT_EQ(w.component<moveCamer>("Spin1").currentY, 50);
  // Both cameras add the frame's motion to the one yaw.
  EXPECT_FLOAT_EQ(moveCamer::currentX, 2 * 2 * 30);
  const Vec3 fromTarget = w.object("Spin1").transform().position() - Vec3{4, 0, 2};
  EXPECT_NEAR(fromTarget.length(), 8, 1e-3f);
}

struct SwipeCase {
  const char* name;
  float dx;  // pointer travel to the right, pixels
  Vec3 offset;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class StepOrbit : public ::testing::TestWithParam<SwipeCase> {};

// Press and release fall in separate frames, with the pointer moved in between, so the swipe's
// length is known at the release. The threshold is exclusive: 200 pixels leave the offset at (0,
// 5, -5), while 201 to the right turn it by 90 degrees to (-5, 5, 0).
TEST_P(StepOrbit, TurnsAQuarterOnlyForSwipesLongerThanTheThreshold) {
  CameraWorld w;
  InputState& in = w.world->inputState();
  in.setPointer({300, 300});
  in.setKey(Key::Mouse0, true);
  w.frames(1);
  in.setPointer({300 + GetParam().dx, 300});
  in.setKey(Key::Mouse0, false);
  w.frames(1);
  EXPECT_LT(distance(w.component<CameraMator>("Steps").offset, GetParam().offset), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Swipes, StepOrbit,
                         ::testing::Values(SwipeCase{"ExactlyTwoHundredDoesNothing", 200, {0, 5, -5}},
                                           SwipeCase{"TwoHundredOneRightTurnsPlus90", 201, {-5, 5, 0}},
                                           SwipeCase{"TwoHundredOneLeftTurnsMinus90", -201, {5, 5, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StickRig, PitchRisesAtTheInputRateAndStopsAtEighty) {
  CameraWorld w;
  w.world->inputState().setAxisValue("RightHorizontal", 1);
  w.frames(12);
  // 150 degrees a second over 12 frames of 1/60 s make 30. The 60 frames that follow would bring
  // it to 180, so the clamp at 80 is what ends the climb.
  EXPECT_NEAR(w.component<CameraCantrol>("Stick").rotX, 150.0f * 12 / 60, 1e-3f);
  w.frames(60);
  EXPECT_FLOAT_EQ(w.component<CameraCantrol>("Stick").rotX, 80);
}

}  // namespace
}  // namespace ovr::test
