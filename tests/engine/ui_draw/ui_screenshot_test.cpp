// The runner's --screenshot shows the on-screen controls over the 3D frame.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

// Owns the decoded picture and frees it with the library's own function. Pixels are packed as
// three bytes, row by row from the top: (60, 40) in a 640-wide picture starts at byte (40 * 640 +
// 60) * 3 = 76980. Coordinates are not checked.
struct Png {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
  const unsigned char* at(int x, int y) const { return pixels.get() + (y * width + x) * 3; }
};

// The last argument forces RGB whatever the file holds, which the three-byte step relies on; a
// failed load leaves the pixels null.
Png readPng(const std::string& path) {
  Png png;
  int channels = 0;
  png.pixels.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 3));
  return png;
}

TEST(UiScreenshot, ShowsTheControlsWhereTheLayoutPutsThem) {
  const std::string shot = ovr::test::testFile(".png");
  // Clears a picture left by an earlier run, which could otherwise pass for this one's.
  std::remove(shot.c_str());
  auto r = ovr::test::runOverrun({UI_DRAW_CONTENT_DIR, "--scene panel --size 640x360 --screenshot " + shot},
                                 "wait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  Png png = readPng(shot);
  ASSERT_TRUE(png.pixels) << "no picture at " << shot;
  ASSERT_EQ(png.width, 640);
  const unsigned char* bar = png.at(60, 40);
  EXPECT_GT(bar[0], 250);
  EXPECT_LT(bar[1], 5);
  // The title's yellow ink somewhere in its rectangle (x 20..320, rows 100..160).
  bool yellow = false;
  for (int y = 100; y < 160 && !yellow; ++y)
    for (int x = 20; x < 320 && !yellow; ++x) yellow = png.at(x, y)[0] > 200 && png.at(x, y)[2] < 60;
  EXPECT_TRUE(yellow);
  std::remove(shot.c_str());
}

// The same word at the same size, in the labels' face on the left and the
// titles' display face on the right: the display face is a bold one, so its
// strokes put down far more ink (about twice, where both faces were the same
// the two halves would match to the pixel).
TEST(UiScreenshot, ATitleInTheDisplayFaceIsDrawnInThatFace) {
  const std::string shot = ovr::test::testFile(".png");
  std::remove(shot.c_str());
  auto r = ovr::test::runOverrun({UI_DRAW_CONTENT_DIR, "--scene faces --size 640x360 --screenshot " + shot}, "wait 1\n");
  ASSERT_EQ(r.status, 0) << r.out;
  Png png = readPng(shot);
  ASSERT_TRUE(png.pixels) << "no picture at " << shot;
  auto ink = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < png.height; ++y)
      for (int x = x0; x < x1; ++x) n += png.at(x, y)[0] > 128;
    return n;
  };
  const int plain = ink(0, 320), title = ink(320, 640);
  EXPECT_GT(plain, 500) << "the plain word is drawn";
  EXPECT_GT(title, plain * 3 / 2) << "plain " << plain << ", display " << title;
  std::remove(shot.c_str());
}

}  // namespace
