#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui.h"
#include "tests/engine/ui/ui_test_world.h"

namespace ovr {
namespace {

struct Placement {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  float scale;
  ScreenRect expected;
};

// Found by GoogleTest through the parameter's namespace, so a failing case prints its name instead
// of raw bytes.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class UiRectResolve : public ::testing::TestWithParam<Placement> {};

TEST_P(UiRectResolve, PlacesTheRectangleInsideItsParent) {
  const Placement& p = GetParam();
  UiRect r;
  r.setAnchors(p.anchorMin, p.anchorMax);
  r.setPivot(p.pivot);
  r.setPosition(p.position);
  r.setSize(p.size);
  // The parent does not start at the origin, so offsets from it are checked too.
  ScreenRect got = r.resolve({{100, 50}, {1100, 550}}, p.scale);
  EXPECT_FLOAT_EQ(got.min.x, p.expected.min.x);
  EXPECT_FLOAT_EQ(got.min.y, p.expected.min.y);
  EXPECT_FLOAT_EQ(got.max.x, p.expected.max.x);
  EXPECT_FLOAT_EQ(got.max.y, p.expected.max.y);
}

// Scale multiplies both position and size: ScaledOffsetAndSize anchors at (1100, 50), moves by
// (-200, 200) to (900, 250), and spreads 240 around it, giving 780..1020 by 130..370. Between
// separate anchors, size is added to the anchored span: StretchedWithInset is 1000 - 40 = 960
// wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectResolve,
    ::testing::Values(
        Placement{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1, {{500, 250}, {700, 350}}},
        Placement{"TopLeftCornerPivot", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 20}, 1, {{120, 510}, {320, 530}}},
        Placement{"ScaledOffsetAndSize", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {120, 120}, 2, {{780, 130}, {1020, 370}}},
        Placement{"StretchedFillsTheParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {{100, 50}, {1100, 550}}},
        Placement{"StretchedWithInset", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}, 1, {{120, 60}, {1080, 90}}}),
    [](const auto& c) { return std::string(c.param.name); });

// At 2560x720 the width ratio is 2 and the height ratio 1; halfway is their geometric mean, √2,
// not 1.5. An empty screen gives 1.
TEST(CanvasScale, FollowsWidthHeightOrBetween) {
  struct Case {
    Vec2 screen;
    float match, expected;
  } cases[] = {
      {{1280, 720}, 0.5f, 1}, {{2560, 1440}, 0.5f, 2}, {{2560, 720}, 0, 2},
      {{2560, 720}, 1, 1},    {{2560, 720}, 0.5f, std::sqrt(2.0f)}, {{0, 0}, 0.5f, 1},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.setReferenceResolution({1280, 720});
    canvas.setMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(canvas.scale(c.screen), c.expected) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

// A canvas counts as short while its safe area is wider than tall and under shortBelow
// reference pixels tall. At 403 dpi a reference pixel is at least 0.92 * 403 / 160 = 2.3175
// screen pixels, so 720 pixels are 310.7 of them; at 294 dpi at least 1.6905, 425.9 of them.
TEST(CanvasShort, OnlyALowScreenHeldSidewaysIsShort) {
  struct Case {
    Vec2 screen;
    float dpi, shortBelow;
    bool expected;
  } cases[] = {
      {{1280, 720}, 403, 400, true},   {{1280, 720}, 294, 400, false}, {{2340, 1080}, 403, 400, false},
      {{1080, 2340}, 403, 400, false}, {{720, 1280}, 403, 400, false}, {{1280, 720}, 0, 400, false},
      {{1280, 720}, 403, 0, false},    {{1280, 720}, 294, 430, true},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.setShortBelow(c.shortBelow);
    const float scale = canvas.scale(ScreenShape{c.screen, {}, c.dpi});
    EXPECT_EQ(canvas.isShort(c.screen, scale), c.expected)
        << c.screen.x << "x" << c.screen.y << " at " << c.dpi << " dpi, short below " << c.shortBelow;
  }
}

// On a short screen the short placement, grid cells and type size stand in for the usual ones.
TEST(CanvasShort, ShortPlacementsCellsAndTypeTakeOverOnAShortScreen) {
  struct Case {
    const char* name;
    float dpi;
    float scale;  // screen pixels per reference pixel at that density
    ScreenRect title;  // in reference pixels from the bottom-left
    float titleSize;
    ScreenRect cellB;
  } cases[] = {
      // 294 dpi: the title is 400x60 40 below the top's middle, in type of 40. The grid, 340x200
      // at the bottom-left corner, takes three 100x50 cells with 10 between: a block 320 wide
      // centred at 170, so B, the second, runs from 120 to 220, and 75 to 125 up.
      {"Usual", 294, 0.92f * 294 / 160, {{640 / (0.92f * 294 / 160) - 200, 0}, {640 / (0.92f * 294 / 160) + 200, 0}}, 40,
       {{120, 75}, {220, 125}}},
      // 403 dpi: the title is 200x40 from 10 in at the top-left, in type of 20; the cells are
      // 60x40 with 5 between: a block 190 wide centred at 170, B from 140 to 200, 80 to 120 up.
      {"Short", 403, 0.92f * 403 / 160, {{10, 0}, {210, 0}}, 20, {{140, 80}, {200, 120}}},
  };
  for (const Case& c : cases) {
    test::UiWorld ui;
    ui.world->loadSceneNow("short");
    ui.world->inputState().setDpi(c.dpi);
    ui.frames(1);
    const nlohmann::json title = ui.entry("Canvas/Title", "text"), cell = ui.entry("Canvas/Grid/B", "image");
    ASSERT_TRUE(title.is_object() && cell.is_object()) << c.name;
    // The title's sides, and its top 10 (short) or 10 and its bottom 70 (usual) below the top.
    EXPECT_NEAR(title["rect"][0].get<float>(), c.title.min.x * c.scale, 0.1f) << c.name;
    EXPECT_NEAR(title["rect"][2].get<float>(), c.title.max.x * c.scale, 0.1f) << c.name;
    EXPECT_NEAR(title["rect"][3].get<float>(), 720 - 10 * c.scale, 0.1f) << c.name;
    EXPECT_NEAR(title["size"].get<float>(), c.titleSize * c.scale, 0.1f) << c.name;
    const float want[4] = {c.cellB.min.x, c.cellB.min.y, c.cellB.max.x, c.cellB.max.y};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(cell["rect"][i].get<float>(), want[i] * c.scale, 0.1f) << c.name << " cell B " << i;
  }
}

// A short placement may leave its object out below a height: at 403 dpi the screen is 310.7
// reference pixels tall, under Roomy's 350 and over Snug's 300; at 294 dpi it is not short.
TEST(CanvasShort, AnObjectIsLeftOutOnlyOnAShortScreenLowerThanItsHideBelow) {
  for (float dpi : {294.0f, 403.0f}) {
    test::UiWorld ui;
    ui.world->loadSceneNow("short");
    ui.world->inputState().setDpi(dpi);
    ui.frames(1);
    EXPECT_EQ(ui.entry("Canvas/Roomy", "image").is_null(), dpi == 403) << dpi;
    EXPECT_TRUE(ui.entry("Canvas/Snug", "image").is_object()) << dpi;
  }
}

TEST(UiValues, ClampOnReadAndWrite) {
  Image image;
  image.setFillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1);
  image.setFillAmount(-0.3f);
  EXPECT_EQ(image.fillAmount(), 0);
  Slider slider;
  slider.setRange(-5, 5);
  slider.setValue(12);
  EXPECT_EQ(slider.value(), 5);
  slider.setRange(0, 2);  // a narrower range pulls the value in on read
  EXPECT_EQ(slider.value(), 2);
}

}  // namespace
}  // namespace ovr
