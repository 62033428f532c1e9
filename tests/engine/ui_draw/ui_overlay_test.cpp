// The UI overlay through a world drawn offscreen: every kind of control where its layout
// puts it (bottom-left rectangles on a top-left picture), in drawing order.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/joystick.h"
#include "tests/engine/ui_draw/ui_draw_world.h"

namespace ovr::test {
namespace {

// The ink of a text: the box of its pixels that are far from the background.
struct Ink {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  float centreX() const { return (x0 + x1) * 0.5f; }
  float centreY() const { return (y0 + y1) * 0.5f; }
  int width() const { return x1 - x0 + 1; }
};

Ink inkOf(const Picture& p, int x0, int y0, int x1, int y1, Rgb background) {
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!near(p.at(x, y), background, 40)) {
        ink.x0 = std::min(ink.x0, x);
        ink.x1 = std::max(ink.x1, x);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

// Scene rectangles are bottom-left on a 640x360 screen: a control at y 300..340 is at
// picture rows 20..60.
class PanelDraw : public ::testing::Test {
 protected:
  DrawWorld w{"panel"};
  Picture picture{640, 360};
  Rgb background;

  void draw() {
    picture.draw(w);
    background = picture.at(639, 359);
  }
  void pointer(Vec2 at, bool down) {
    w.world->inputState().setPointer(at);
    w.world->inputState().setKey(Key::Mouse0, down);
    w.frames(1);
  }
};

TEST_F(PanelDraw, ImagesDrawTheirColourAndFillFromTheLeft) {
  ASSERT_TRUE(picture.ready());
  draw();
  EXPECT_TRUE(near(picture.at(60, 40), {255, 0, 0})) << picture.at(60, 40);
  EXPECT_TRUE(near(picture.at(115, 40), {255, 0, 0})) << "the left half is drawn";
  EXPECT_TRUE(near(picture.at(125, 40), background)) << "the right half is not: " << picture.at(125, 40);
  // Later entries draw on top; inactive objects not at all.
  EXPECT_TRUE(near(picture.at(450, 130), {255, 0, 255})) << picture.at(450, 130);
  EXPECT_TRUE(near(picture.at(500, 130), {0, 255, 255})) << picture.at(500, 130);
  EXPECT_TRUE(near(picture.at(60, 310), background)) << picture.at(60, 310);
}

TEST_F(PanelDraw, AButtonDarkensWhileHeldAndFadesWhenLocked) {
  ASSERT_TRUE(picture.ready());
  draw();
  EXPECT_TRUE(near(picture.at(350, 40), {0, 255, 0})) << picture.at(350, 40);
  EXPECT_TRUE(near(picture.at(470, 40), over(background, {0, 0, 199}, 0.5f)))
      << "locked: " << picture.at(470, 40);

  pointer({350, 320}, true);
  draw();
  EXPECT_TRUE(near(picture.at(350, 40), {0, 199, 0})) << "held: " << picture.at(350, 40);
  // Dragged off the button it is still held by that pointer.
  pointer({600, 20}, true);
  draw();
  EXPECT_TRUE(near(picture.at(350, 40), {0, 199, 0})) << "held off the button: " << picture.at(350, 40);
  pointer({600, 20}, false);
  draw();
  EXPECT_TRUE(near(picture.at(350, 40), {0, 255, 0})) << "released: " << picture.at(350, 40);
}

TEST_F(PanelDraw, TextIsCentredInItsRectangleAndScalesWithTheCanvas) {
  ASSERT_TRUE(picture.ready());
  draw();
  // Title: x 20..320, rows 100..160.
  Ink ink = inkOf(picture, 20, 100, 320, 160, background);
  ASSERT_GE(ink.x1, 0) << "no text drawn";
  EXPECT_NEAR(ink.centreX(), 170, 2);
  EXPECT_NEAR(ink.centreY(), 130, 4);
  bool yellow = false;
  for (int y = ink.y0; y <= ink.y1 && !yellow; ++y)
    for (int x = ink.x0; x <= ink.x1 && !yellow; ++x) yellow = near(picture.at(x, y), {255, 255, 0}, 30);
  EXPECT_TRUE(yellow) << "the text's own colour";

  Picture twice(1280, 720);
  twice.draw(w);
  Ink big = inkOf(twice, 40, 200, 640, 320, twice.at(1279, 719));
  EXPECT_NEAR(big.centreX(), 340, 3);
  EXPECT_NEAR(static_cast<float>(big.width()) / static_cast<float>(ink.width()), 2.0f, 0.15f);
}

TEST_F(PanelDraw, ASliderFillsItsTrackUpToTheValue) {
  ASSERT_TRUE(picture.ready());
  draw();
  // Volume: x 20..220 (value 7.5 of 10 fills to x 170), rows 220..240, the track the middle half.
  Rgb fill = picture.at(100, 230), track = picture.at(200, 230);
  EXPECT_NE(fill, track);
  EXPECT_TRUE(near(picture.at(165, 230), fill)) << picture.at(165, 230);
  EXPECT_TRUE(near(picture.at(175, 230), track)) << picture.at(175, 230);
  EXPECT_TRUE(near(picture.at(100, 222), background)) << "above the track: " << picture.at(100, 222);

  w.component<Slider>("Canvas/Volume").setValue(2.5f);
  draw();
  EXPECT_TRUE(near(picture.at(100, 230), track)) << picture.at(100, 230);
  EXPECT_TRUE(near(picture.at(60, 230), fill)) << picture.at(60, 230);
}

TEST_F(PanelDraw, AToggleShowsACheckOnlyWhenOnAndItsLabelBesideTheBox) {
  ASSERT_TRUE(picture.ready());
  draw();
  // Sound: x 300..400, rows 210..240; a 28-pixel box at its left (x 301..329).
  Rgb checked = picture.at(315, 225), edge = picture.at(303, 213);
  EXPECT_FALSE(near(checked, edge, 40)) << checked << " vs " << edge;
  // The label fills the toggle, so it centres in the room right of the box (x 330..400).
  Ink label = inkOf(picture, 331, 210, 400, 240, background);
  ASSERT_GE(label.x1, 0) << "no label drawn";
  EXPECT_NEAR(label.centreX(), 365, 3);

  w.component<Toggle>("Canvas/Sound").setIsOn(false);
  draw();
  EXPECT_TRUE(near(picture.at(315, 225), edge)) << picture.at(315, 225);
}

TEST(StickDraw, TheKnobFollowsTheDeflection) {
  DrawWorld w("sticks");
  Picture picture(640, 360);
  ASSERT_TRUE(picture.ready());
  auto& plain = w.component<Joystick>("Canvas/Plain");
  auto& styled = w.component<Joystick>("Canvas/Styled");
  picture.draw(w);
  // Plain: centre (150, 180) of 640x360, radius 80: the default knob sits in the middle.
  const Rgb knob = picture.at(150, 180), base = picture.at(150, 110), outside = picture.at(150, 60);
  EXPECT_GT(knob.r, base.r);
  EXPECT_GT(base.r, outside.r);
  // Styled: its own image is the base and its knob image a disc, not a square.
  EXPECT_TRUE(near(picture.at(450, 180), {255, 0, 0})) << picture.at(450, 180);
  EXPECT_TRUE(near(picture.at(423, 153), {0, 0, 0})) << "the knob's corner: " << picture.at(423, 153);
  EXPECT_TRUE(near(picture.at(450, 110), {0, 0, 0})) << picture.at(450, 110);

  // Full right and full up: up on the screen is up in the picture.
  plain.setDeflection({1, 0});
  styled.setDeflection({0, 1});
  picture.draw(w);
  EXPECT_TRUE(near(picture.at(210, 180), knob)) << picture.at(210, 180);
  EXPECT_TRUE(near(picture.at(150, 180), base)) << picture.at(150, 180);
  EXPECT_TRUE(near(picture.at(450, 120), {255, 0, 0})) << picture.at(450, 120);
  EXPECT_TRUE(near(picture.at(450, 180), {0, 0, 0})) << picture.at(450, 180);
}

}  // namespace
}  // namespace ovr::test
