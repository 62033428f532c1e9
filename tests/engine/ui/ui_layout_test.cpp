/*
 * Checks the layout arithmetic directly on rectangles, canvases and controls, with no world or
 * scene behind them. One parameterised test takes its cases from a table, resolves each rectangle
 * against the same fixed parent and compares the four edges. Two plain tests then cover how a
 * canvas picks its scale for a screen, and how fill amounts and slider values are held to their
 * limits.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"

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
