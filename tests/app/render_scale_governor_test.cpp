// Automatic render scale: steps taken from frame times, fed as a run would feed them.
#include "app/render_scale_governor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace ovr {
namespace {

struct Window {
  std::vector<double> frameMs;  // repeated to fill windows of 30 frames
  int frames;
};

struct Case {
  const char* what;
  std::vector<Window> windows;
  double budgetMs;
  float expected;
  int windowWidth = 0, windowHeight = 0;  // none set: the floor is half
};

// Each expected scale worked by hand: over the budget, the scale is the old one times
// the square root of budget / median, rounded down to 5 %, at least one step down.
const Case kCases[] = {
    // 1 x sqrt(33.3 / 44) = 0.870 -> 0.85
    {"720p on software GL, 30 fps", {{{44}, 30}}, 33.3, 0.85f},
    // 1 x sqrt(33.3 / 86) = 0.622 -> 0.60
    {"2340x1080 on software GL, 30 fps", {{{86}, 30}}, 33.3, 0.60f},
    // sqrt(33.3 / 200) = 0.41 is under the floor
    {"never under half", {{{200}, 30}}, 33.3, 0.5f},
    // sqrt(33.3 / 34) = 0.990 would round to 1: one step at least
    {"just over the budget steps once", {{{34}, 30}}, 33.3, 0.95f},
    // a window of 29 frames decides nothing
    {"no decision before 30 frames", {{{100}, 29}}, 33.3, 1.0f},
    // median of 16 x 10 ms and 14 x 500 ms is 10 ms: hitches alone do not lower it
    {"the median, not the mean", {{{10}, 16}, {{500}, 14}}, 33.3, 1.0f},
    // at 0.85, 25 ms: 0.90 would be 25 x (0.9/0.85)^2 = 28.0 ms, over 0.8 x 33.3 = 26.6: stays
    {"no step up near the budget", {{{44}, 30}, {{25}, 30}}, 33.3, 0.85f},
    // at 0.85, 20 ms: 0.90 would be 22.4 ms, under 26.6: one step up
    {"a step up with room", {{{44}, 30}, {{20}, 30}}, 33.3, 0.90f},
    // at 0.60, 5 ms a frame for two windows: 0.65, then 0.70 (one step a window)
    {"back up one step a window", {{{86}, 30}, {{5}, 30}, {{5}, 30}}, 33.3, 0.70f},
    // 60 fps budget: sqrt(16.7 / 44) = 0.616 -> 0.60
    {"the 60 fps budget", {{{44}, 30}}, 16.7, 0.60f},
    // The floor keeps 640 x 360 = 230,400 scene pixels on a window larger than 1280x720.
    // sqrt(16.7 / 200) = 0.289 -> 0.25; 1280x720 stops at half
    {"1280x720 stops at half", {{{200}, 30}}, 16.7, 0.5f, 1280, 720},
    // 2340 x 1080 = 2,527,200 pixels: sqrt(230400 / 2527200) = 0.302 -> 0.30
    {"2340x1080 stops at 30 percent", {{{200}, 30}}, 16.7, 0.30f, 2340, 1080},
    {"1080x2340 stops at 30 percent", {{{200}, 30}}, 16.7, 0.30f, 1080, 2340},
    // sqrt(230400 / 2073600) = 0.333 -> 0.35
    {"1920x1080 stops at 35 percent", {{{200}, 30}}, 16.7, 0.35f, 1920, 1080},
    // sqrt(230400 / 8294400) = 0.167, under the renderer's least: 0.25
    {"3840x2160 stops at a quarter", {{{1000}, 30}}, 16.7, 0.25f, 3840, 2160},
    // a window under 1280x720 keeps half: sqrt(230400 / 480000) = 0.69
    {"800x600 stops at half", {{{200}, 30}}, 16.7, 0.5f, 800, 600},
    // the floor is no target: sqrt(16.7 / 44) = 0.616 -> 0.60 on the large window too
    {"a lower floor does not lower the step", {{{44}, 30}}, 16.7, 0.60f, 2340, 1080},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class RenderScaleGovernorCases : public testing::TestWithParam<Case> {};

TEST_P(RenderScaleGovernorCases, ScaleAfterTheFrames) {
  const Case& c = GetParam();
  RenderScaleGovernor g;
  if (c.windowWidth > 0) g.setWindow(c.windowWidth, c.windowHeight);
  for (const Window& w : c.windows)
    for (int i = 0; i < w.frames; ++i) g.addFrame(w.frameMs[static_cast<size_t>(i) % w.frameMs.size()], c.budgetMs);
  EXPECT_FLOAT_EQ(g.scale(), c.expected) << c.what;
}

// The case's words as its name: "never under half" is NeverUnderHalf.
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  bool up = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      up = false;
    } else {
      up = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Frames, RenderScaleGovernorCases, testing::ValuesIn(kCases), caseName);

// A window made smaller (a phone turned into a split screen, a dragged corner) lifts a
// scale under its new floor at once, not after the next 30 frames.
TEST(RenderScaleGovernor, ASmallerWindowLiftsTheScaleToItsFloor) {
  RenderScaleGovernor g;
  g.setWindow(2340, 1080);
  for (int i = 0; i < RenderScaleGovernor::kWindow; ++i) g.addFrame(200, 16.7);
  ASSERT_FLOAT_EQ(g.scale(), 0.30f);
  g.setWindow(1280, 720);
  EXPECT_FLOAT_EQ(g.scale(), 0.5f);
  EXPECT_FLOAT_EQ(g.floor(), 0.5f);
  // A larger window again lowers the floor but not the scale: only frames over the budget do.
  g.setWindow(2340, 1080);
  EXPECT_FLOAT_EQ(g.scale(), 0.5f);
  for (int i = 0; i < RenderScaleGovernor::kWindow; ++i) g.addFrame(200, 16.7);
  EXPECT_FLOAT_EQ(g.scale(), 0.30f);
}

// A frame that sits at 0.8 of the budget at the scale found does not make it swing: the
// frame time is modelled as a fixed 3 ms plus pixels, and the scale settles for good.
TEST(RenderScaleGovernor, SettlesWithoutSwinging) {
  RenderScaleGovernor g;
  auto frameAt = [](float s) { return 3.0 + 83.0 * s * s; };  // 86 ms at full scale
  std::vector<float> scales;
  for (int window = 0; window < 40; ++window) {
    for (int i = 0; i < RenderScaleGovernor::kWindow; ++i) g.addFrame(frameAt(g.scale()), 33.3);
    scales.push_back(g.scale());
  }
  // 3 + 83 s^2 <= 33.3 holds up to s = 0.604: 0.60 fits; 0.65 (38.1 ms) does not.
  EXPECT_FLOAT_EQ(scales.back(), 0.60f);
  for (size_t i = 10; i < scales.size(); ++i) EXPECT_FLOAT_EQ(scales[i], 0.60f) << "window " << i;
  EXPECT_LE(g.changes(), 3);
}

}  // namespace
}  // namespace ovr
