/*
 * Drives the on-screen controls of the "hud" scene through three kinds of input: the runner's
 * actions by label, the mouse and touches. Input is set on the world's input state and takes
 * effect when a frame runs, while the runner's actions are checked straight after the call. The
 * results are read from the counters that the controls' bindings raise, from the pointer hooks in
 * the log, and from the controls' own values. Counters add up within a test, so later expectations
 * include the earlier steps.
 */
#include <gtest/gtest.h>

#include "platform/joystick.h"
#include "platform/ui.h"
#include "tests/engine/ui/ui_test_world.h"

namespace ovr::test {
namespace {

constexpr Vec2 kFire{1180, 100};
constexpr Vec2 kCentre{640, 360};

struct Counts {
  int presses, releases, clicks;
};

// Compares running totals since the world was made, not the change since the last check; the text
// tells apart several calls in one test.
void expectCounts(const ClickCounter& c, Counts want, const char* when) {
  EXPECT_EQ(c.presses, want.presses) << when;
  EXPECT_EQ(c.releases, want.releases) << when;
  EXPECT_EQ(c.clicks, want.clicks) << when;
}

TEST(UiPointer, RunnerPressReleaseAndClickRunTheButtonsBindings) {
  UiWorld t;
  t.frames(1);
  ASSERT_TRUE(t.ui.pointerOnText("Fire", PointerAction::Press));
  expectCounts(t.counter(), {1, 0, 0}, "after press");
  ASSERT_TRUE(t.ui.pointerOnText("Fire", PointerAction::Release));
  expectCounts(t.counter(), {1, 1, 1}, "a release on the pressed button is a click");
  // Click is a whole press and release, so it raises all three counters by one. With the earlier
  // release that makes two click hooks in the log, both under the runner's pointer id -2; the
  // mouse uses -1.
  ASSERT_TRUE(t.ui.pointerOnText("Fire", PointerAction::Click));
  expectCounts(t.counter(), {2, 2, 2}, "after click");
  // The hooks of every component on the button hear it, at the button's centre.
  EXPECT_EQ(std::count(t.log.lines().begin(), t.log.lines().end(), "click 1180,100 id -2"), 2);
  EXPECT_FALSE(t.ui.pointerOnText("Secret", PointerAction::Click)) << "hidden";
  EXPECT_FALSE(t.ui.pointerOnText("Fir", PointerAction::Click)) << "the label must match exactly";
  EXPECT_EQ(t.counter().clicks, 2);
}

TEST(UiPointer, MouseOnTheButtonPressesReleasesAndClicks) {
  UiWorld t;
  t.mouseClick(kFire);
  expectCounts(t.counter(), {1, 1, 1}, "down and up over the button");
  EXPECT_TRUE(std::find(t.log.lines().begin(), t.log.lines().end(), "down 1180,100 id -1") != t.log.lines().end());
  // The release still goes to the button that took the press, wherever the pointer is by then; a
  // click also needs the pointer to be over it.
  t.mouseClick(kFire, {10, 700});
  expectCounts(t.counter(), {2, 2, 1}, "up away from the button releases without a click");
  t.world->find("Canvas/Fire")->getComponent<Button>()->setInteractable(false);
  t.mouseClick(kFire);
  expectCounts(t.counter(), {2, 2, 1}, "a button that is not interactable runs nothing");
}

TEST(UiPointer, TouchTapBetweenFramesStillClicks) {
  UiWorld t;
  // Both edges arrive before a frame runs, so the finger is already up when the UI first looks.
  // The tap must be kept as events, not read from the current state.
  t.world->inputState().touchDown(3, kFire);
  t.world->inputState().touchUp(3, kFire);
  t.frames(1);
  expectCounts(t.counter(), {1, 1, 1}, "tap");
}

TEST(UiPointer, TopmostControlWins) {
  UiWorld t;
  t.mouseClick(kCentre);  // over Front's icon, which presses Front, drawn over Back
  EXPECT_EQ(t.counter().fronts, 1);
  EXPECT_EQ(t.counter().backs, 0);
  t.mouseClick(kCentre + Vec2{120, 0});  // only Back is there
  EXPECT_EQ(t.counter().fronts, 1);
  EXPECT_EQ(t.counter().backs, 1);
  t.mouseClick({10, 10});  // nothing
  EXPECT_EQ(t.counter().fronts + t.counter().backs, 2);
}

// The toggle starts on, so the first click turns it off and the second on again, which makes two
// changes. The drag adds one for 2.5 and one for 10; letting go changes no value and adds none,
// hence four.
TEST(UiPointer, ToggleFlipsOnClickAndSliderFollowsTheDrag) {
  UiWorld t;
  auto* toggle = t.world->find("Canvas/Sound")->getComponent<Toggle>();
  ASSERT_TRUE(t.ui.pointerOnText("Sound", PointerAction::Click));
  EXPECT_FALSE(toggle->isOn());
  t.mouseClick({640, 120});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(t.counter().changes, 2);

  auto* slider = t.world->find("Canvas/Volume")->getComponent<Slider>();
  InputState& in = t.world->inputState();
  in.setPointer({590, 60});  // a quarter of the way along
  in.setKey(Key::Mouse0, true);
  t.frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  in.setPointer({900, 60});  // dragged past the end
  t.frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  in.setKey(Key::Mouse0, false);
  t.frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_EQ(t.counter().changes, 4);
}

// Deflection is the offset from the centre divided by the radius, then shortened to length 1: (30,
// 40) / 50 gives (0.6, 0.8), already on the rim, and (-400, 0) gives -8, cut to -1.
TEST(UiPointer, JoystickFollowsTheTouchWithinTheUnitDiscAndCentresOnRelease) {
  UiWorld t;
  auto* stick = t.world->find("Canvas/Stick")->getComponent<Joystick>();
  auto* knob = t.world->find("Canvas/Stick/Knob")->getComponent<UiRect>();
  InputState& in = t.world->inputState();
  const Vec2 centre{150, 150};
  in.touchDown(7, centre + Vec2{30, 40});  // radius 50: (0.6, 0.8)
  t.frames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.6f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.8f);
  EXPECT_FLOAT_EQ(knob->position().x, 30);
  in.touchMove(7, centre + Vec2{-400, 0});  // far outside: clamped to the rim
  t.frames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), -1);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);
  EXPECT_EQ(t.entry("Canvas/Stick", "joystick")["deflection"], nlohmann::json({-1, 0}));
  // A second finger elsewhere does not move the stick.
  in.touchDown(8, kFire);
  t.frames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), -1);
  // The finger lifts far outside the stick, yet the stick lets go, because it follows the touch id
  // that pressed it and not the place.
  in.touchUp(7, centre + Vec2{-400, 0});
  t.frames(1);
  EXPECT_EQ(stick->deflection(), (Vec2{0, 0}));
  EXPECT_EQ(knob->position(), (Vec2{0, 0}));
  EXPECT_FALSE(stick->held());
}

}  // namespace
}  // namespace ovr::test
