// The aircraft: commands from the named axes, the throttle, the g-load and the
// read-outs, the warnings for missing parts and for an undefined "Yaw" axis.
#include <gtest/gtest.h>

#include "engine/input_config.h"
#include "flight/Airplane.h"
#include "flight/HeadsUpDisplay.h"
#include "tests/flight/flight_world.h"

namespace ovr::test {
namespace {

using flight::Airplane;
using flight::ControlSurface;

// The step in the constructor lets the components set themselves up, so their warnings are already
// logged and the Yaw axis has been looked for before a test body starts. A test that changes the
// input settings has to build its own FlightWorld instead.
struct Aircraft {
  FlightWorld f{"aircraft"};
  Aircraft() { f.steps(1); }
  Airplane& plane() { return f.w.component<Airplane>("Plane"); }
  Rigidbody& body() { return f.w.component<Rigidbody>("Plane"); }
  ControlSurface& surface(const std::string& name) { return f.w.component<ControlSurface>("Plane/" + name); }
  InputState& input() { return f.w.world->inputState(); }
  // Holds a key for `frames` frames of 1/60 s and lets it go.
  void hold(Key k, int frames) {
    input().setKey(k, true);
    for (int i = 0; i < frames; ++i) {
      f.w.world->frame(1.0f / 60);
      input().beginFrame();
      // Pressed again after beginFrame so that the next frame still finds the key down.
      input().setKey(k, true);
    }
    input().setKey(k, false);
  }
};

TEST(AirplaneThrottle, StaysFullWithoutInputFire2EmptiesItAndFire1FillsItInOneSecond) {
  Aircraft a;
  a.f.w.frames(30);
  EXPECT_FLOAT_EQ(a.plane().throttle, 1);
  a.hold(Key::LeftAlt, 30);  // "Fire2"
  EXPECT_NEAR(a.plane().throttle, 0.5f, 1e-4f);
  a.hold(Key::LeftAlt, 30);
  EXPECT_NEAR(a.plane().throttle, 0, 1e-4f);
  a.hold(Key::LeftAlt, 30);
  EXPECT_EQ(a.plane().throttle, 0);
  EXPECT_EQ(a.f.w.component<flight::Engine>("Plane/Engine").throttle, 0);
  a.hold(Key::LeftControl, 30);  // "Fire1" fills it at the same rate: half in half a second
  EXPECT_NEAR(a.plane().throttle, 0.5f, 1e-4f);
  a.hold(Key::LeftControl, 60);  // and no further than full
  EXPECT_EQ(a.plane().throttle, 1);
}

TEST(AirplaneReadouts, LevelFlightAtAHundredMetresASecond) {
  Aircraft a;
  a.body().setVelocity({0, 0, 100});
  a.f.w.frames(1);
  // The first three are the plane's (the fixture's empty aircraft draws its own after them).
  std::vector<std::string> texts = a.f.labelTexts();
  // Were fewer than three labels drawn, this would pad with empty strings and the comparison would
  // still fail.
  texts.resize(3);
  // 100 m/s x 1.944 is 194.4 knots, and straight flight carries just the 1 g of weight.
  EXPECT_EQ(texts, (std::vector<std::string>{"Speed: 194.4 knots", "Throttle: 100.0%", "G Load: 1.0 G"}));
  const auto labels = a.f.labels.labels();
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels[0].topLeft, (Vec2{10, 40}));
  EXPECT_EQ(labels[2].topLeft, (Vec2{10, 80}));
  EXPECT_NEAR(a.plane().CalculatePitchG(), 1, 1e-5f);
}

TEST(AirplaneReadouts, PullingUpAddsTheTurnsLoad) {
  Aircraft a;
  a.body().setVelocity({0, 0, 100});
  // Nose up at 0.1 rad/s (a negative pitch rate lifts the nose): a turn of 1000 m at 100 m/s.
  a.body().setAngularVelocity({-0.1f, 0, 0});
  // The turn takes v^2 / r = 100^2 / 1000 = 10 m/s^2, about 1.02 g, on top of the 1 g of level
  // flight: about 2.02. No step runs after the velocities are set, so they are read unchanged.
  EXPECT_NEAR(a.plane().CalculatePitchG(), 1 + 10 / 9.81f, 1e-3f);
}

TEST(AirplaneCommands, AxesDeflectTheSurfacesAndAnUndefinedYawLeavesTheRudderAlone) {
  Aircraft a;
  EXPECT_FALSE(a.plane().yawDefined);
  EXPECT_TRUE(a.f.w.logged("WARNING: Input Axis Yaw is not set up in the input settings"));
  EXPECT_TRUE(a.f.w.logged("WARNING: Plane: \"Yaw\" axis not defined in Input Manager. Rudder will not work correctly!"));
  a.input().setKey(Key::W, true);  // "Vertical" +1
  a.input().setKey(Key::D, true);  // "Horizontal" +1
  // The value is there to be read, yet the rudder stays at 0 because the plane found no such axis
  // when it was set up.
  a.input().setAxisValue("Yaw", 1);
  a.f.w.frames(1);
  // The elevator takes the opposite sign of "Vertical", and the ailerons move against each other.
  EXPECT_EQ(a.surface("Elevator").deflection, -1);
  EXPECT_EQ(a.surface("AileronLeft").deflection, -1);
  EXPECT_EQ(a.surface("AileronRight").deflection, 1);
  EXPECT_EQ(a.surface("Rudder").deflection, 0);
}

TEST(AirplaneCommands, AYawAxisInTheInputSettingsDrivesTheRudder) {
  FlightWorld f{"aircraft"};
  InputConfig config = shippedInputConfig();
  AxisDefinition yaw;
  yaw.positive = Key::E;
  yaw.negative = Key::Q;
  config.axes.emplace_back("Yaw", yaw);
  // This has to come before the first step, in which the plane decides whether the axis exists.
  f.w.world->inputState().configure(config);
  f.steps(1);
  EXPECT_TRUE(f.w.component<Airplane>("Plane").yawDefined);
  EXPECT_FALSE(f.w.logged("Rudder will not work correctly"));
  f.w.world->inputState().setKey(Key::Q, true);
  f.w.frames(1);
  // Q is the negative key, and the rudder takes the axis with its sign unchanged.
  EXPECT_EQ(f.w.component<ControlSurface>("Plane/Rudder").deflection, -1);
}

TEST(AirplaneFaults, MissingPartsAndAnEmptyDisplayAreReportedOnce) {
  Aircraft a;
  for (const char* part : {"elevator", "left aileron", "right aileron", "rudder", "engine"})
    EXPECT_TRUE(a.f.w.logged(std::string("WARNING: Empty: Airplane missing ") + part + "!")) << part;
  EXPECT_TRUE(a.f.w.logged("WARNING: Empty: HeadsUpDisplay has no reference plane to pull information form!"));
  EXPECT_TRUE(a.f.w.logged("WARNING: Empty: HeadsUpDisplay has no flight path marker to position!"));
  EXPECT_TRUE(a.f.w.logged("WARNING: Empty: HeadsUpDisplay has no cross to position!"));
  // Counted after the set-up step has logged its warnings; thirty more frames with a key held must
  // not add a line, though the parts are still missing.
  const size_t lines = a.f.w.log.lines().size();
  a.input().setKey(Key::LeftShift, true);
  a.f.w.frames(30);
  EXPECT_EQ(a.f.w.log.lines().size(), lines);
  EXPECT_EQ(a.f.w.component<Airplane>("Empty").throttle, 1);
}

}  // namespace
}  // namespace ovr::test
