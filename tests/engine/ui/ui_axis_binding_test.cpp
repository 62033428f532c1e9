// On-screen controls that name an input axis feed it beside the keys and sticks:
// a stick's deflection, a held button's value, a slider's value.
#include <gtest/gtest.h>

#include "platform/joystick.h"
#include "tests/engine/ui/ui_test_world.h"

namespace ovr::test {
namespace {

struct Axes {
  UiWorld u;
  InputState& in = u.world->inputState();
  Axes() {
    u.world->loadSceneNow("axes");
    u.frames(1);
  }
  // A frame with the input as set, edges cleared after it.
  void frame() { u.frames(1); }
  const Input& read() const { return u.world->input(); }
};

TEST(UiAxisBinding, StickDeflectionAddsToTheNamedAxesWithinOneEachWay) {
  Axes a;
  a.in.touchDown(1, {150, 150});
  a.frame();
  a.in.touchMove(1, {175, 150});  // half the stick's reach to the right
  a.u.world->frame(1.0f / 60);
  EXPECT_NEAR(a.read().axis("Horizontal"), 0.5f, 1e-5f);
  // The slider on "Vertical" adds its value too.
  EXPECT_NEAR(a.read().axis("Vertical"), 0.25f, 1e-5f);
  a.in.beginFrame();
  a.in.setKey(Key::D, true);
  a.u.world->frame(1.0f / 60);
  EXPECT_EQ(a.read().axis("Horizontal"), 1);
  a.in.beginFrame();
  a.in.setKey(Key::D, false);
  a.in.setKey(Key::A, true);
  a.u.world->frame(1.0f / 60);
  EXPECT_NEAR(a.read().axis("Horizontal"), -0.5f, 1e-5f);
  a.in.beginFrame();
  a.in.touchUp(1, {175, 150});
  a.in.setKey(Key::A, false);
  a.u.world->frame(1.0f / 60);
  EXPECT_EQ(a.read().axis("Horizontal"), 0);
}

TEST(UiAxisBinding, AHeldButtonHoldsTheNamedButtonWithOneDownAndOneUp) {
  Axes a;
  a.in.setPointer({1180, 100});
  a.in.setKey(Key::Mouse0, true);
  a.u.world->frame(1.0f / 60);
  EXPECT_TRUE(a.read().button("Fire3"));
  EXPECT_TRUE(a.read().buttonDown("Fire3"));
  EXPECT_EQ(a.read().axis("Fire3"), 1);
  a.in.beginFrame();
  a.in.setKey(Key::LeftShift, true);  // the key mapped to "Fire3" goes down as well
  a.u.world->frame(1.0f / 60);
  EXPECT_TRUE(a.read().button("Fire3"));
  EXPECT_TRUE(a.read().buttonDown("Fire3")) << "the key's own edge still reads";
  a.in.beginFrame();
  a.u.world->frame(1.0f / 60);
  EXPECT_FALSE(a.read().buttonDown("Fire3"));
  a.in.beginFrame();
  a.in.setKey(Key::LeftShift, false);
  a.in.setKey(Key::Mouse0, false);
  a.u.world->frame(1.0f / 60);
  EXPECT_TRUE(a.read().buttonUp("Fire3"));
  EXPECT_FALSE(a.read().button("Fire3"));
}

TEST(UiAxisBinding, ATapBetweenTwoFramesStillPressesTheButtonForOneFrame) {
  Axes a;
  a.in.touchDown(2, {1180, 100});
  a.in.touchUp(2, {1180, 100});
  a.u.world->frame(1.0f / 60);
  EXPECT_TRUE(a.read().buttonDown("Fire3"));
  a.in.beginFrame();
  a.u.world->frame(1.0f / 60);
  EXPECT_TRUE(a.read().buttonUp("Fire3"));
  EXPECT_FALSE(a.read().button("Fire3"));
}

TEST(UiAxisBinding, AnAxisTheSettingsLeaveOutReadsItsControlsButStaysUndefined) {
  Axes a;
  a.in.setPointer({1180, 300});
  a.in.setKey(Key::Mouse0, true);
  a.u.world->frame(1.0f / 60);
  EXPECT_EQ(a.read().axis("Boost"), 0.5f);
  EXPECT_FALSE(a.read().hasAxis("Boost"));
}

TEST(UiAxisBinding, AControlSwitchedOffFeedsNothing) {
  Axes a;
  a.u.world->find("Canvas/Trim")->setActive(false);
  a.in.setPointer({1180, 100});
  a.in.setKey(Key::Mouse0, true);
  a.u.world->find("Canvas/Release")->getComponent<Button>()->setInteractable(false);
  a.u.world->frame(1.0f / 60);
  EXPECT_EQ(a.read().axis("Vertical"), 0);
  EXPECT_FALSE(a.read().button("Fire3"));
}

}  // namespace
}  // namespace ovr::test
