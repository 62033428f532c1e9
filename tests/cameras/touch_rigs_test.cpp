// Every rig that a mouse drags, swipes or aims reached by a finger, played
// through the real scenes by the headless runner's `touch` lines: the menu's
// orbit camera, the garage's swipe and the yard's movers. Each case plays the
// same gesture with the mouse too: the finger must give what the mouse gives.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

const nlohmann::json& componentAt(const nlohmann::json& state, const std::string& cls, const std::string& path) {
  for (const auto& c : state["components"][cls])
    if (c["path"] == path) return c;
  throw std::runtime_error("no " + cls + " at " + path + " in " + state["components"].dump());
}

// A drag from `from` to `to` in four moves a frame apart, by finger or by mouse.
std::string drag(bool finger, float fx, float fy, float tx, float ty) {
  auto at = [&](float t) {
    return std::to_string(fx + (tx - fx) * t) + " " + std::to_string(fy + (ty - fy) * t);
  };
  std::string s;
  if (finger) {
    s += "touch down 3 " + at(0) + "\nwait 1\n";
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) s += "touch move 3 " + at(t) + "\nwait 1\n";
    s += "touch up 3 " + at(1) + "\n";
  } else {
    // The pointer goes there a frame before the press: its jump is no drag.
    s += "pointer " + at(0) + "\nwait 1\nkey down Mouse0\nwait 1\n";
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) s += "pointer " + at(t) + "\nwait 1\n";
    s += "key up Mouse0\n";
  }
  return s;
}

struct Device {
  bool finger;
  const char* name;
};
class TouchRig : public ::testing::TestWithParam<Device> {};

TEST_P(TouchRig, TheMenuOrbitTurnsByTheDrag) {
  // "Mouse X" and "Mouse Y" read 0.1 a pixel: 200 px right and 50 px down turn the
  // orbit 20 degrees round and 5 degrees lower (from the scene's 15).
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state - --state-components moveCamer"},
                           "wait 5\n" + drag(GetParam().finger, 640, 500, 840, 450) + "wait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = r.state();
  EXPECT_NEAR(s["globals"]["moveCamer.currentX"].get<float>(), 20.0f, 0.01f);
  EXPECT_NEAR(componentAt(s, "moveCamer", "MainCameraRig")["fields"]["currentY"].get<float>(), 10.0f, 0.01f);
}

TEST_P(TouchRig, TheGarageTurnsAQuarterForALongSwipeAndStaysForAShortOne) {
  // The camera sits 7.5 behind the cars; a swipe to the right past 200 px turns it a
  // quarter about the vertical, to 7.5 on the left. 150 px turns nothing.
  for (auto [length, x, z] : {std::tuple{300.0f, -7.5f, 0.0f}, std::tuple{150.0f, 0.0f, -7.5f}}) {
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Garage --state - --state-components CameraMator"},
                             "wait 5\n" + drag(GetParam().finger, 400, 300, 400 + length, 300) + "wait 2\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto s = r.state();
    const auto& offset = componentAt(s, "CameraMator", "Main Camera")["fields"]["offset"];
    EXPECT_NEAR(offset[0].get<float>(), x, 0.01f) << length << " px";
    EXPECT_NEAR(offset[2].get<float>(), z, 0.01f) << length << " px";
  }
}

TEST_P(TouchRig, TheYardsMoversFaceThePointHeld) {
  // The yard's camera looks straight down from 15 m over (38, -38) with a 50 degree
  // view: 51.5 px a metre on a 1280x720 screen. The buggy stands at (36, -38), the
  // drone at (36, -34). Held at the right edge's middle (x 48.9): the buggy faces
  // +x (90 degrees), the drone 107.3; at the left edge (x 26.4): 270 and 247.5.
  for (auto [px, buggy, drone] : {std::tuple{1200.0f, 90.0f, 107.25f}, std::tuple{40.0f, 270.0f, 247.5f}}) {
    const std::string hold = GetParam().finger
                                 ? "touch down 3 " + std::to_string(px) + " 360\nwait 3\nstate -\ntouch up 3 " +
                                       std::to_string(px) + " 360\n"
                                 : "pointer " + std::to_string(px) + " 360\nwait 3\nstate -\n";
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Town --state-components Controller Controller2"},
                             "wait 5\nclick Yard\nwait 10\n" + hold);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto s = r.state();
    EXPECT_NEAR(componentAt(s, "Controller", "Yard/Buggy")["rotation"][1].get<float>(), buggy, 0.2f) << px;
    EXPECT_NEAR(componentAt(s, "Controller2", "Yard/Drone")["rotation"][1].get<float>(), drone, 0.2f) << px;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchRig, ::testing::Values(Device{true, "Finger"}, Device{false, "Mouse"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TouchRig, OnlyTheFirstFingerDownStandsInForTheMouse) {
  // One finger held still (on the stick, say) and a second dragging: the orbit does
  // not turn, or a thumb on a control would swing the camera with the other hand.
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state - --state-components moveCamer"},
                           "wait 5\ntouch down 0 100 100\nwait 1\ntouch down 1 640 500\nwait 1\n"
                           "touch move 1 840 500\nwait 1\ntouch up 1 840 500\ntouch up 0 100 100\nwait 2\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NEAR(r.state()["globals"]["moveCamer.currentX"].get<float>(), 0.0f, 0.01f);
}

}  // namespace
}  // namespace ovr::test
