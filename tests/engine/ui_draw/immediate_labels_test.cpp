// Immediate-mode labels: drawn over the canvases for the frame that asked for them, then
// gone; the state lists the last frame's.
#include <gtest/gtest.h>

#include "engine/state_dump.h"
#include "tests/engine/ui_draw/ui_draw_world.h"

namespace ovr::test {
namespace {

int whitePixels(const Picture& p, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += near(p.at(x, y), {255, 255, 255}, 60);
  return n;
}

TEST(ImmediateLabels, ShowOverTheCanvasForTheFrameThatAskedOnly) {
  DrawWorld w("labels");
  Picture picture(640, 360);
  ASSERT_TRUE(picture.ready());
  w.frames(1);
  picture.draw(w);
  // The probe's label: top-left (10, 40), 20 pixels, over a canvas that covers the screen.
  EXPECT_GT(whitePixels(picture, 10, 40, 210, 64), 50);
  EXPECT_EQ(whitePixels(picture, 10, 100, 210, 124), 0);

  nlohmann::json labels = worldState(*w.world, w.log)["labels"];
  ASSERT_EQ(labels.size(), 1u) << labels.dump();
  EXPECT_EQ(labels[0]["text"], "Speed: 194.4 knots");
  EXPECT_EQ(labels[0]["position"], nlohmann::json::array({10.0, 40.0}));
  EXPECT_EQ(labels[0]["size"], 20);

  w.frames(1);
  picture.draw(w);
  EXPECT_EQ(whitePixels(picture, 10, 40, 210, 64), 0) << "the next frame did not ask";
  EXPECT_TRUE(worldState(*w.world, w.log)["labels"].empty());
}

}  // namespace
}  // namespace ovr::test
