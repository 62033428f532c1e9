// Firing shakes the picture visibly: the level drawn mid-burst with the camera
// shake on and off differs over a good part of the screen, and not at all with
// it off twice (the run is the same frame for frame).
#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

std::vector<unsigned char> shot(const std::string& shake, const std::string& name) {
  const std::string png = testFile(name);
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 1 --size 1280x720 --camera-shake " + shake +
                                                  " --screenshot " + png},
                           "wait 30\ncall buttenFier.fierStar\nwait 13\n");
  EXPECT_EQ(r.status, 0) << r.out;
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 4);
  if (!data) {
    ADD_FAILURE() << "cannot read " << png;
    return {};
  }
  std::vector<unsigned char> rgba(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return rgba;
}

// The share of pixels whose colour moved by more than 24 of 255 in some channel.
double changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.size() != b.size() || a.empty()) return -1;
  size_t moved = 0;
  for (size_t i = 0; i < a.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > 24) {
        ++moved;
        break;
      }
  return static_cast<double>(moved) / static_cast<double>(a.size() / 4);
}

TEST(FireShake, ABurstMovesTheWholeViewAndOffMovesNothing) {
  const auto on = shot("on", "_on.png"), off = shot("off", "_off.png"), again = shot("off", "_again.png");
  const double shaken = changed(on, off);
  RecordProperty("changedShare", std::to_string(shaken));
  // A steady gun used to change under half a per cent of the pixels: its shake faded while it fired.
  EXPECT_GE(shaken, 0.03) << "the shake changes " << shaken * 100 << " % of the pixels";
  EXPECT_EQ(changed(off, again), 0.0) << "off, the same run draws the same picture";
}

}  // namespace
}  // namespace ovr::test
