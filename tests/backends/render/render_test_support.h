// An offscreen context with a renderer on it, and pixel helpers for the image tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"

namespace ovr::render::testing {

class RecordingLog final : public DebugLog {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

struct Pixel {
  int r, g, b, a;
};

inline Pixel pixelAt(const RgbaImage& image, int x, int y) {
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

inline bool near(Pixel p, Color c, int tolerance = 3) {
  auto close = [&](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= tolerance; };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// Pixels whose colour differs from `c` by more than the tolerance, inside [x0,x1)x[y0,y1).
inline int countDiffering(const RgbaImage& image, Color c, int x0, int y0, int x1, int y1, int tolerance = 3) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += near(pixelAt(image, x, y), c, tolerance) ? 0 : 1;
  return n;
}

inline constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};

// A camera at the origin looking along +z, as the game's default camera does.
inline FrameCamera forwardCamera() {
  FrameCamera camera;
  camera.clearColour = kClear;
  return camera;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override { open(128, 128, GlProfile::Core); }

  void open(int width, int height, GlProfile profile) {
    renderer.reset();
    std::string error;
    context = OffscreenContext::create({width, height, profile}, error);
    ASSERT_NE(context, nullptr) << error;
    renderer = Renderer::create(*context, {}, &log, error);
    ASSERT_NE(renderer, nullptr) << error;
  }

  // Draws one frame from `camera` with whatever `draw` records, and reads it back.
  template <typename Draw>
  RgbaImage frame(const FrameCamera& camera, Draw&& draw) {
    renderer->beginFrame(camera);
    draw(*renderer);
    renderer->endFrame();
    return renderer->readPixels();
  }

  RecordingLog log;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace ovr::render::testing
