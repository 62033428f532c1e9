// The render scale through the game's own level: at 50 % the 3D scene is drawn at half
// the width and height and stretched, while the on-screen controls stay as sharp as at
// 100 % (they are drawn after the stretch, at full resolution); the setting is the
// player's, --render-scale overrides it for the run, and a bad value is refused.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Picture load(const std::string& png) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
  if (data) {
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
    stbi_image_free(data);
  }
  return p;
}

struct Box {
  int x, y, w, h;
};

// The sum of squared differences between neighbours across a box: a sharp edge of height
// h over one pixel gives h^2, the same edge stretched over two pixels 2 (h/2)^2 = h^2 / 2,
// so a picture drawn at half the resolution and stretched keeps about half of it.
double edgeEnergy(const Picture& p, Box b) {
  double sum = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x)
      for (int c = 0; c < 3; ++c) {
        const auto at = [&](int px, int py) {
          return static_cast<double>(p.rgb[(static_cast<size_t>(py) * static_cast<size_t>(p.width) + static_cast<size_t>(px)) * 3 + static_cast<size_t>(c)]);
        };
        const double dx = at(x + 1, y) - at(x, y), dy = at(x, y + 1) - at(x, y);
        sum += dx * dx + dy * dy;
      }
  return sum;
}

// Level 1 after 30 frames at 1280x720, the same seed each time, so the world is the same.
Picture levelShot(const std::string& name, const std::string& args, bool freshStore = true) {
  const std::string png = testFile("_" + name + ".png");
  RunResult r = runOverrun({GAME_CONTENT_DIR,
                            "--scene Scene3 --seed 7 --size 1280x720 --dpi 403 " + args + " --screenshot " + png,
                            freshStore},
                           "wait 30\n");
  EXPECT_EQ(r.status, 0) << r.out;
  return load(png);
}

// The Fire button's label (white on the button, bottom right) and the houses and the wall
// beyond the yard, at 1280x720 with --dpi 403.
constexpr Box kFireLabel{1030, 495, 110, 55};
constexpr Box kHouses{300, 195, 500, 100};

TEST(RenderScale, AtHalfTheSceneIsStretchedAndTheControlsStaySharp) {
  const Picture full = levelShot("full", "--render-scale 100"), half = levelShot("half", "--render-scale 50");
  ASSERT_EQ(full.width, 1280);
  ASSERT_EQ(half.width, 1280);
  ASSERT_EQ(half.height, 720);
  const double labelRatio = edgeEnergy(half, kFireLabel) / edgeEnergy(full, kFireLabel);
  const double sceneRatio = edgeEnergy(half, kHouses) / edgeEnergy(full, kHouses);
  EXPECT_GT(labelRatio, 0.9) << "the label's edges at 50 % against 100 %";
  EXPECT_LT(labelRatio, 1.1);
  EXPECT_LT(sceneRatio, 0.75) << "the scene's edges at 50 % against 100 %";
}

// The stored setting draws the scene at its scale in the next run; --render-scale 100
// overrides it for one run without changing what is stored.
TEST(RenderScale, TheSettingIsStoredAndTheOptionOverridesIt) {
  const Picture full = levelShot("full", "--render-scale 100");
  RunResult chosen = runOverrun({GAME_CONTENT_DIR, "--scene Scene"}, "store int SettingsRenderScale 50\nwait 1\n");
  ASSERT_EQ(chosen.status, 0) << chosen.out;
  const Picture stored = levelShot("stored", "", false);
  const Picture overridden = levelShot("overridden", "--render-scale 100", false);
  RunResult after = runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false}, "wait 1\n");
  ASSERT_EQ(after.status, 0) << after.out;
  EXPECT_EQ(after.state()["store"]["SettingsRenderScale"], 50) << "the option leaves the setting as it was";
  const double storedRatio = edgeEnergy(stored, kHouses) / edgeEnergy(full, kHouses);
  const double overriddenRatio = edgeEnergy(overridden, kHouses) / edgeEnergy(full, kHouses);
  EXPECT_LT(storedRatio, 0.75) << "the stored 50 %";
  EXPECT_GT(overriddenRatio, 0.9) << "--render-scale 100 over the stored 50 %";
  EXPECT_LT(overriddenRatio, 1.1);
}

TEST(RenderScale, BadValuesExitTwoNamingTheOption) {
  for (const char* bad : {"0", "80", "49", "1", "auto50", "50%", "-50", "''"}) {
    RunResult r = runCommand(std::string(OVERRUN_EXE) + " --headless --render-scale " + bad + " --frames 1");
    EXPECT_EQ(r.status, 2) << bad << ": " << r.out;
    EXPECT_NE(r.out.find("--render-scale needs auto, 100, 75 or 50"), std::string::npos) << bad << ": " << r.out;
  }
  RunResult good = runCommand(std::string(OVERRUN_EXE) + " --headless --render-scale auto --frames 1 --store " +
                              testFile("_auto.db"));
  EXPECT_EQ(good.status, 0) << good.out;
}

}  // namespace
}  // namespace ovr::test
