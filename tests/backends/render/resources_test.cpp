// Contexts, textures, read-back and misuse: what the engine meets outside the draw calls.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "backends/render/window_context.h"
#include "render_test_support.h"
#include "tests/support/x_server.h"

namespace ovr::render::testing {
namespace {

// Checks how the engine reports trouble: a refused request gives a null, zero or false result and
// a message that names the size, call or path at fault. Tests on the RenderTest fixture read those
// messages from its log, and some count the lines exactly, so creating the fixture's renderer must
// log nothing. Frames that follow a mistake are read back to show that it left no trace. The
// window test stands apart, with its own display server and context.
TEST(OffscreenContext, RefusesAnEmptySizeAndNamesIt) {
  std::string error;
  EXPECT_EQ(OffscreenContext::create({0, 64, GlProfile::Core}, error), nullptr);
  EXPECT_NE(error.find("RENDER: "), std::string::npos);
  EXPECT_NE(error.find("0x64"), std::string::npos);
}

TEST_F(RenderTest, ResizedContextDrawsAtTheNewSize) {
  // The renderer is not told about the resize; it has to take the new size from the context by the
  // next frame, as its camera's viewport width shows.
  ASSERT_TRUE(context->resize(40, 30));
  RgbaImage image = frame(forwardCamera(), [](Renderer&) {});
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 30);
  EXPECT_EQ(renderer->camera().viewportWidth, 40);
  EXPECT_EQ(countDiffering(image, kClear, 0, 0, 40, 30), 0);
}

TEST_F(RenderTest, BadTextureDataIsRefusedWithItsSize) {
  // 4 x 4 pixels at 4 bytes each need 64 bytes, so 10 must be refused; the id returned for a
  // refusal is 0.
  std::vector<std::uint8_t> tooShort(10);
  EXPECT_EQ(renderer->createTexture(4, 4, tooShort), 0u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("RENDER: texture 4x4 needs 64 bytes"), std::string::npos) << log.lines[0];
}

TEST_F(RenderTest, DestroyedTextureSlotsAreReused) {
  RgbaImage img = checkerImage(4, 2, {1, 1, 1}, {0, 0, 0});
  TextureId a = renderer->createTexture(img), b = renderer->createTexture(img);
  EXPECT_NE(a, b);
  renderer->destroyTexture(a);
  // The freed id comes back for the next texture, so an id kept after destroyTexture can end up
  // naming a different image.
  EXPECT_EQ(renderer->createTexture(img), a);
}

TEST_F(RenderTest, DrawingOutsideAFrameIsIgnoredAndReportedOnce) {
  renderer->drawMesh(MeshKind::Box, Mat4{}, {});
  renderer->drawRect(0, 0, 10, 10, {});
  renderer->endFrame();
  // Three misplaced calls give two lines: drawRect after drawMesh adds none, while endFrame has a
  // message of its own.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("RENDER: drawMesh called outside"), std::string::npos);
  EXPECT_NE(log.lines[1].find("RENDER: endFrame called without beginFrame"), std::string::npos);
  RgbaImage image = frame(forwardCamera(), [](Renderer&) {});
  // The ignored drawMesh must not be queued and then turn up in the next valid frame.
  EXPECT_EQ(renderer->stats().meshObjects, 0);
  EXPECT_EQ(countDiffering(image, kClear, 0, 0, 128, 128), 0);
}

TEST_F(RenderTest, MissingFontIsReportedAndTextDrawsNothing) {
  std::string error;
  RecordingLog fontLog;
  // A second renderer on the fixture's context, with a separate log so the count below holds just
  // its own lines. A missing font is reported but must not make create fail.
  auto plain = Renderer::create(*context, {"/nonexistent/font.ttf"}, &fontLog, error);
  ASSERT_NE(plain, nullptr) << error;
  ASSERT_EQ(fontLog.lines.size(), 1u);
  EXPECT_NE(fontLog.lines[0].find("/nonexistent/font.ttf"), std::string::npos);
  plain->beginFrame(forwardCamera());
  plain->drawText(0, 0, 20, {1, 1, 1, 1}, "nothing");
  plain->endFrame();
  EXPECT_EQ(countDiffering(plain->readPixels(), kClear, 0, 0, 128, 128), 0);
}

TEST_F(RenderTest, WritesAPngOfTheFrame) {
  frame(forwardCamera(), [](Renderer& r) { r.drawRect(0, 0, 8, 8, {1, 0, 0, 1}); });
  // The process id in the name keeps test processes running side by side from writing the same
  // file.
  auto path = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer->writePng(path.string()));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG signature starts with the byte 0x89, so the letters sit at positions 1 to 3.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_GT(std::filesystem::file_size(path), 50u);
  std::filesystem::remove(path);
  EXPECT_FALSE(renderer->writePng("/nonexistent/dir/frame.png"));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().find("/nonexistent/dir/frame.png"), std::string::npos);
}

// Under an X server of the test's own: the test runs the same with or without a display.
TEST(WindowContext, OpensACoreContextWhenADisplayExists) {
  if (!ovr::test::onPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
  // Declared before the window and renderer, so it is destroyed after them and the display
  // outlives its users.
  ovr::test::XServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  // With WAYLAND_DISPLAY set, SDL could pick the Wayland desktop instead of the X server started
  // here.
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  auto window = WindowContext::create({"render test", 160, 120, false}, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_NE(window->sdlWindow(), nullptr);
  PixelSize size = window->drawableSize();
  // The drawable may have more pixels than the requested window size on a scaled display, so these
  // are lower bounds.
  EXPECT_GE(size.width, 160);
  EXPECT_GE(size.height, 120);
  auto renderer = Renderer::create(*window, {}, nullptr, error);
  ASSERT_NE(renderer, nullptr) << error;
  FrameCamera camera = forwardCamera();
  renderer->beginFrame(camera);
  renderer->drawRect(0, 0, 10, 10, {1, 0, 0, 1});
  renderer->endFrame();
  RgbaImage image = renderer->readPixels();
  EXPECT_TRUE(near(pixelAt(image, 2, 2), {1, 0, 0}));
  window->present();
}

}  // namespace
}  // namespace ovr::render::testing
