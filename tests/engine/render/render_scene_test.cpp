// The render fixtures drawn offscreen through the world, and the runner's --screenshot.
#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/engine/render/render_test_world.h"

namespace ovr::test {
namespace {

constexpr int kW = 320, kH = 180;

TEST(RenderScene, LitPrimitivesFromTheMainCamera) {
  RenderWorld w("lit");
  // Game time has to pass before the picture is taken, because drawing advances nothing and the
  // particle count below must be above zero.
  w.frames(3);
  Offscreen gl(kW, kH);
  // A failed context leaves the renderer null, and draw would dereference it, so the test stops
  // here.
  ASSERT_TRUE(gl.renderer);
  render::RgbaImage image = gl.draw(w);
  ASSERT_EQ(image.width, kW);
  ASSERT_EQ(image.height, kH);

  Rgb centre = pixel(image, kW / 2, kH / 2);
  // Light shades the box, so the check asks for a clearly red pixel by ratio instead of an exact
  // colour.
  EXPECT_GT(centre.r, 120) << centre;
  EXPECT_LT(centre.g, centre.r / 2) << centre;
  EXPECT_LT(centre.b, centre.r / 2) << centre;
  // The top row is sky: the main camera's clear colour, not the side camera's.
  EXPECT_TRUE(near(pixel(image, kW / 2, 2), rgbOf({0.55f, 0.7f, 0.9f}))) << pixel(image, kW / 2, 2);
  // The blue sphere sits left of the box, the green capsule right of it.
  Vec3 sphere = w.component<Camera>("MainCamera").worldToScreenPoint({-2.2f, 0.6f, 0.5f});
  // Screen points count y from the bottom while image rows count from the top, hence the flip: y =
  // 90 in a 180 pixel picture becomes row 89. The draw above has already set the screen size, so
  // the projected points are in this image's pixels.
  Rgb left = pixel(image, static_cast<int>(sphere.x), kH - 1 - static_cast<int>(sphere.y));
  EXPECT_GT(left.b, left.r + 30) << left;
  Vec3 capsule = w.component<Camera>("MainCamera").worldToScreenPoint({2.2f, 1, 0.5f});
  Rgb right = pixel(image, static_cast<int>(capsule.x), kH - 1 - static_cast<int>(capsule.y));
  EXPECT_GT(right.g, right.r + 30) << right;
  EXPECT_GT(gl.renderer->stats().particles, 0);
  EXPECT_EQ(gl.renderer->stats().pointLights, 1);
  EXPECT_EQ(gl.renderer->stats().lineSegments, 1);
}

TEST(RenderScene, WorldToScreenPointHasItsOriginBottomLeft) {
  RenderWorld w("lit");
  // Nothing is drawn in this test, so the screen size that draw would set is given by hand; the
  // expected centre of (160, 90) depends on it.
  w.world->inputState().setScreenSize({kW, kH});
  const Camera& cam = w.component<Camera>("MainCamera");
  Vec3 centre = cam.worldToScreenPoint({0, 1, 0});
  EXPECT_NEAR(centre.x, kW / 2.0f, 0.01f);
  EXPECT_NEAR(centre.y, kH / 2.0f, 0.01f);
  // The z of a screen point is the depth in front of the camera, 5 for this point and negative for
  // one behind it. The way back needs that depth, which is why the whole point is handed to
  // screenToWorldPoint.
  EXPECT_NEAR(centre.z, 5, 1e-4f);
  Vec3 upRight = cam.worldToScreenPoint({1, 2, 0});
  EXPECT_GT(upRight.x, centre.x);
  EXPECT_GT(upRight.y, centre.y);
  EXPECT_LT(cam.worldToScreenPoint({0, 1, -10}).z, 0);
  Vec3 back = cam.screenToWorldPoint(upRight);
  EXPECT_NEAR(back.x, 1, 1e-3f);
  EXPECT_NEAR(back.y, 2, 1e-3f);
  EXPECT_NEAR(back.z, 0, 1e-3f);
}

struct CameraCase {
  const char* name;
  bool mainOn, sideOn;
  const char* drawnFrom;  // empty: no camera
  Color sky;
};

class RenderCameras : public ::testing::TestWithParam<CameraCase> {};

TEST_P(RenderCameras, TheMainCameraElseTheNextElseTheClearColour) {
  const CameraCase& c = GetParam();
  RenderWorld w("lit");
  w.frames(1);
  w.component<Camera>("MainCamera").setEnabled(c.mainOn);
  w.component<Camera>("SideCamera").setEnabled(c.sideOn);
  const Camera* active = w.rendering.activeCamera();
  // With no camera enabled the pointer is null and reads as an empty name, matching the last case.
  // The comparison with Camera::main below holds for null as well.
  EXPECT_EQ(active ? active->object().name() : std::string(), c.drawnFrom);
  EXPECT_EQ(Camera::main(*w.world), active);
  Offscreen gl(64, 36);
  render::RgbaImage image = gl.draw(w);
  EXPECT_TRUE(near(pixel(image, 32, 1), rgbOf(c.sky))) << pixel(image, 32, 1);
}

// The last case takes its sky from a default FrameCamera, so it follows that default if it
// changes. The case names become part of the test names, so they must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCameras,
    ::testing::Values(CameraCase{"MainOn", true, true, "MainCamera", {0.55f, 0.7f, 0.9f}},
                      CameraCase{"MainOff", false, true, "SideCamera", {0.9f, 0.2f, 0.8f}},
                      CameraCase{"NoneOn", false, false, "", render::FrameCamera{}.clearColour}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RenderScene, SpawnedAndRemovedMeshesComeAndGoFromTheList) {
  RenderWorld w("bullets");
  size_t scenery = w.rendering.meshCount();
  Object* bullet = w.world->templateObject("bullet");
  ASSERT_TRUE(bullet);
  std::vector<Object*> spawned;
  for (int i = 0; i < 50; ++i) spawned.push_back(w.world->spawn(*bullet, {static_cast<float>(i) * 0.1f, 1, 0}, {}));
  EXPECT_EQ(w.rendering.meshCount(), scenery + 50);
  // Even indices from 0 to 48 are removed, 25 of the 50, and the frame below carries the removals
  // out. Index 1 is odd, so the object switched off next is one of the survivors: 25 stay listed
  // and 24 are drawn.
  for (int i = 0; i < 50; i += 2) w.world->remove(*spawned[static_cast<size_t>(i)]);
  spawned[1]->setActive(false);
  w.frames(1);
  EXPECT_EQ(w.rendering.meshCount(), scenery + 25);
  Offscreen gl(64, 36);
  gl.draw(w);
  // The inactive one stays listed but is not drawn.
  EXPECT_EQ(gl.renderer->stats().meshObjects, static_cast<int>(scenery + 24));
  w.world->loadSceneNow("lit");
  EXPECT_EQ(w.rendering.meshCount(), 10u);
}

// The executable, run headless with --screenshot, writes a PNG of the last frame.
std::string tempFile(const std::string& suffix) {
  // The running test's name goes into the path, so tests do not share files. It can be called just
  // from inside a test, since there is no current test info elsewhere.
  return ::testing::TempDir() + "/render_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
}

// Returns the exit code of the program, or -1 when it did not exit normally, for instance when a
// signal ended it. Both output streams go to a file of the test's own.
int overrun(const std::string& args) {
  std::string cmd = std::string(OVERRUN_EXE) + " --headless --content " + RENDER_CONTENT_DIR + " --store " +
                    tempFile("_store.db") + " " + args + " > " + tempFile("_out.txt") + " 2>&1";
  int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(RenderRunner, ScreenshotOfTheLastFrame) {
  std::string png = tempFile(".png");
  // A picture left by an earlier run would pass for this one's, so it is deleted first.
  std::remove(png.c_str());
  ASSERT_EQ(overrun("--frames 4 --size 200x120 --screenshot " + png), 0);
  int width = 0, height = 0, channels = 0;
  // Three channels are requested whatever the file holds, so the pixel step below is 3 bytes. The
  // centre, row 60 and column 100, starts at byte (60 * 200 + 100) * 3 = 36300.
  unsigned char* data = stbi_load(png.c_str(), &width, &height, &channels, 3);
  ASSERT_TRUE(data) << png;
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 120);
  const unsigned char* c = data + (60 * 200 + 100) * 3;
  EXPECT_GT(c[0], 120);
  EXPECT_LT(c[1], c[0] / 2);
  EXPECT_LT(c[2], c[0] / 2);
  stbi_image_free(data);
  std::remove(png.c_str());
}

TEST(RenderRunner, NoScreenshotNoPicture) {
  std::string png = tempFile(".png");
  std::remove(png.c_str());
  ASSERT_EQ(overrun("--frames 2"), 0);
  EXPECT_FALSE(std::filesystem::exists(png));
  // A size that does not parse ends the program with code 2 before a picture is written.
  EXPECT_EQ(overrun("--frames 1 --size 20by10 --screenshot " + png), 2);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace ovr::test
