// Debug drawing: a --debug-draw screenshot outlines the colliders where their
// edges project and draws nothing without the flag; a ray cast in a frame is
// drawn that frame only; switched off, no rays are kept; components' rays (a
// wing's lift and drag) last one frame.
#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cmath>
#include <memory>

#include "app/game_host.h"
#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

constexpr int kW = 320, kH = 180;

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
};

Image readPng(const std::string& path) {
  Image image;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) {
    ADD_FAILURE() << "cannot read " << path;
    return image;
  }
  image.rgba.assign(data, data + static_cast<size_t>(image.width * image.height * 4));
  stbi_image_free(data);
  return image;
}

bool near(const uint8_t* p, Color c) {
  auto close = [](uint8_t v, float want) { return std::abs(static_cast<int>(v) - static_cast<int>(want * 255)) <= 40; };
  return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

// Whether a pixel of `colour` lies within two pixels of the screen point (origin bottom-left).
bool colourNear(const Image& image, Vec3 screen, Color colour) {
  const int cx = static_cast<int>(std::lround(screen.x)), cy = image.height - 1 - static_cast<int>(std::lround(screen.y));
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x)
      if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
          near(&image.rgba[static_cast<size_t>((y * image.width + x) * 4)], colour))
        return true;
  return false;
}

// The fixture scene played in this process, to draw it and to project points with its camera.
struct Fixture {
  AppOptions options;
  std::unique_ptr<GameHost> host;

  explicit Fixture(bool debugDraw, const std::string& scene = "") {
    options.headless = true;
    options.scene = scene;
    options.content = DEBUG_DRAW_CONTENT_DIR;
    options.store = testFile(debugDraw ? "_on.db" : "_off.db");
    options.width = kW;
    options.height = kH;
    options.debugDraw = debugDraw;
    host = std::make_unique<GameHost>(options);
    host->log().setEcho(false);
    host->loadFirstScene();
  }
  void frame() {
    host->world().frame(1.0f / 60);
    host->world().inputState().beginFrame();
  }
  Vec3 screen(Vec3 world) { return host->rendering().activeCamera()->worldToScreenPoint(world); }
  Image draw() {
    std::string error;
    auto context = render::OffscreenContext::create({kW, kH, render::GlProfile::Core}, error);
    auto renderer = context ? render::Renderer::create(*context, {}, nullptr, error) : nullptr;
    if (!renderer) {
      ADD_FAILURE() << error;
      return {};
    }
    host->rendering().setRenderer(renderer.get());
    host->rendering().draw({kW, kH});
    context->present();
    render::RgbaImage pixels = renderer->readPixels();
    host->rendering().setRenderer(nullptr);
    return {pixels.width, pixels.height, pixels.pixels};
  }
};

// Midpoints of the crate's edges that face the camera (the crate is a unit box on the ground at the origin).
const Vec3 kCrateEdges[] = {{0, 1, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0, 1, 0.5f}, {-0.5f, 1, 0}};

TEST(DebugDraw, TheScreenshotOutlinesTheColliderOnlyWithTheFlag) {
  Fixture scene(false);  // for the camera's projection only
  std::string on = testFile("_on.png"), off = testFile("_off.png");
  const std::string size = " --size " + std::to_string(kW) + "x" + std::to_string(kH);
  RunResult withFlag = runOverrun({DEBUG_DRAW_CONTENT_DIR, "--debug-draw --screenshot " + on + size}, "wait 2\n");
  ASSERT_EQ(withFlag.status, 0) << withFlag.out;
  RunResult without = runOverrun({DEBUG_DRAW_CONTENT_DIR, "--screenshot " + off + size}, "wait 2\n");
  ASSERT_EQ(without.status, 0) << without.out;
  Image drawn = readPng(on), plain = readPng(off);
  ASSERT_EQ(drawn.width, kW);
  for (Vec3 edge : kCrateEdges) {
    Vec3 p = scene.screen(edge);
    EXPECT_TRUE(colourNear(drawn, p, DebugDraw::kCollider)) << "edge at " << edge.x << " " << edge.y << " " << edge.z;
    EXPECT_FALSE(colourNear(plain, p, DebugDraw::kCollider)) << "edge at " << edge.x << " " << edge.y << " " << edge.z;
  }
  // The crate's middle is not outlined, and the trigger sphere has the trigger's colour.
  EXPECT_FALSE(colourNear(drawn, scene.screen({0, 0.5f, -0.5f}), DebugDraw::kCollider));
  EXPECT_TRUE(colourNear(drawn, scene.screen({2, 1.5f + 0.01f, 0}), DebugDraw::kTrigger));
  EXPECT_FALSE(colourNear(plain, scene.screen({2, 1.5f + 0.01f, 0}), DebugDraw::kTrigger));
}

TEST(DebugDraw, ARayIsDrawnInTheFrameThatCastIt) {
  Fixture scene(true);
  scene.frame();
  RaycastHit hit;
  ASSERT_TRUE(raycast(scene.host->world(), {-1.4f, 0.5f, 0}, {1, 0, 0}, 10, ~0u, hit));  // stops at the crate's side
  EXPECT_FALSE(raycast(scene.host->world(), {-3, 2.2f, -1}, {1, 0, 0}, 5, ~0u, hit));  // over everything
  Image cast = scene.draw();
  EXPECT_TRUE(colourNear(cast, scene.screen({-1.0f, 0.5f, 0}), DebugDraw::kRayHit));
  EXPECT_FALSE(colourNear(cast, scene.screen({1.5f, 0.5f, 0}), DebugDraw::kRayHit));  // past the hit
  EXPECT_TRUE(colourNear(cast, scene.screen({1.5f, 2.2f, -1}), DebugDraw::kRayMiss));
  scene.frame();
  Image next = scene.draw();
  EXPECT_FALSE(colourNear(next, scene.screen({-1.0f, 0.5f, 0}), DebugDraw::kRayHit));
  EXPECT_FALSE(colourNear(next, scene.screen({1.5f, 2.2f, -1}), DebugDraw::kRayMiss));
}

TEST(DebugDraw, SwitchedOffItKeepsNoRaysAndDrawsNoLines) {
  Fixture scene(false);
  scene.frame();
  RaycastHit hit;
  ASSERT_TRUE(raycast(scene.host->world(), {-1.4f, 0.5f, 0}, {1, 0, 0}, 10, ~0u, hit));
  Image off = scene.draw();
  EXPECT_FALSE(colourNear(off, scene.screen({-1.0f, 0.5f, 0}), DebugDraw::kRayHit));
  EXPECT_FALSE(colourNear(off, scene.screen({0, 1, -0.5f}), DebugDraw::kCollider));
  scene.host->debugDraw().toggle();  // as F4 does
  Image toggled = scene.draw();
  EXPECT_TRUE(colourNear(toggled, scene.screen({0, 1, -0.5f}), DebugDraw::kCollider));
  EXPECT_FALSE(colourNear(toggled, scene.screen({-1.0f, 0.5f, 0}), DebugDraw::kRayHit));  // cast while off: not kept
  scene.host->debugDraw().toggle();
  EXPECT_FALSE(colourNear(scene.draw(), scene.screen({0, 1, -0.5f}), DebugDraw::kCollider));
}

int pixelsOf(const Image& image, Color colour) {
  int n = 0;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) n += near(&image.rgba[i], colour);
  return n;
}

TEST(DebugDraw, TheNavigationMeshIsDrawnOnceItIsMade) {
  Fixture scene(true);
  scene.frame();
  EXPECT_EQ(pixelsOf(scene.draw(), DebugDraw::kNavMesh), 0);  // nothing has needed it yet
  Vec3 onMesh;
  ASSERT_TRUE(scene.host->world().service<NavigationQueries>()->samplePosition({1, 0, -2}, 1, onMesh));
  EXPECT_GT(pixelsOf(scene.draw(), DebugDraw::kNavMesh), 50);
}

TEST(DebugDraw, AFlyingWingsLiftAndDragRaysLastOneFrameAndOnlyWithTheView) {
  Fixture on(true, "glider");
  on.host->world().find("Glider")->getComponent<Rigidbody>()->setVelocity({0, 0, 20});
  on.frame();
  on.frame();
  EXPECT_EQ(on.host->debugDraw().componentRayCount(), 2u);
  on.host->debugDraw().frameBegin(on.host->world());
  EXPECT_EQ(on.host->debugDraw().componentRayCount(), 0u);
  Fixture off(false, "glider");
  off.host->world().find("Glider")->getComponent<Rigidbody>()->setVelocity({0, 0, 20});
  off.frame();
  off.frame();
  EXPECT_EQ(off.host->debugDraw().componentRayCount(), 0u);
}

}  // namespace
}  // namespace ovr::test
