// The first finger down stands in for the mouse: the pointer, Mouse0 and the
// mouse axes follow it, while the mouse's own pointer and button stay the mouse's.
#include <gtest/gtest.h>

#include "engine/input_state.h"

namespace ovr {
namespace {

TEST(FingerAsMouse, TheFirstFingerPressesMovesAndReleasesMouse0) {
  InputState in;
  in.setPointer({10, 10});
  in.beginFrame();
  in.touchDown(4, {300, 200});
  EXPECT_TRUE(in.keyDown(Key::Mouse0));
  EXPECT_TRUE(in.key(Key::Mouse0));
  EXPECT_EQ(in.pointer(), (Vec2{300, 200}));
  // Jumping to the finger is no drag: "Mouse X" reads 0.1 a pixel and reads nothing yet.
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
  in.beginFrame();
  in.touchMove(4, {340, 170});
  EXPECT_FALSE(in.keyDown(Key::Mouse0));
  EXPECT_TRUE(in.key(Key::Mouse0));
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 4);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -3);
  // "Fire1" takes Mouse0 as a key: a finger on a control fires through the control, not through this.
  EXPECT_FLOAT_EQ(in.axis("Fire1"), 0);
  EXPECT_FALSE(in.button("Fire1"));
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0) << "a finger held still moves nothing";
  in.touchUp(4, {350, 170});
  EXPECT_TRUE(in.keyUp(Key::Mouse0));
  EXPECT_FALSE(in.key(Key::Mouse0));
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 1);
  // The mouse's own reading never saw the finger.
  EXPECT_EQ(in.mousePointer(), (Vec2{10, 10}));
  EXPECT_FALSE(in.mouseKey(Key::Mouse0));
  EXPECT_FALSE(in.mouseKeyUp(Key::Mouse0));
  in.beginFrame();
  EXPECT_FALSE(in.keyUp(Key::Mouse0));
}

TEST(FingerAsMouse, ASecondFingerMovesNothingAndTheNextFirstTakesOver) {
  InputState in;
  in.touchDown(0, {100, 100});
  in.touchDown(1, {600, 400});
  in.beginFrame();
  in.touchMove(1, {700, 400});
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
  EXPECT_EQ(in.pointer(), (Vec2{100, 100}));
  in.touchUp(0, {100, 100});
  in.beginFrame();
  // The second finger was down before: it does not take over mid-drag.
  in.touchMove(1, {720, 400});
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
  EXPECT_FALSE(in.key(Key::Mouse0));
  in.touchDown(2, {50, 60});
  EXPECT_TRUE(in.keyDown(Key::Mouse0));
  EXPECT_EQ(in.pointer(), (Vec2{50, 60}));
}

TEST(FingerAsMouse, TheMouseStillCountsItsOwnMovesBesideAFinger) {
  InputState in;
  in.setPointer({500, 500});
  in.touchDown(0, {100, 100});
  in.beginFrame();
  in.touchMove(0, {110, 100});
  // The mouse moves 20 from where it was, not from the finger.
  in.setPointer({520, 500});
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3);
  in.setKey(Key::Mouse0, true);
  EXPECT_TRUE(in.mouseKeyDown(Key::Mouse0));
  EXPECT_TRUE(in.buttonDown("Fire1")) << "the mouse's own button still fires";
  in.touchUp(0, {110, 100});
  EXPECT_TRUE(in.key(Key::Mouse0)) << "the mouse's button is still down";
}

}  // namespace
}  // namespace ovr
