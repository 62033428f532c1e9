// Draws the game's icon at one size into a PNG: a crosshair over a dark red
// tile. Every shape is a distance from the pixel's centre, so each size is
// drawn sharp and antialiased rather than scaled from another.
//   draw_icon SIZE FILE.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Colour {
  float r, g, b, a;
};

// Coverage of a shape whose signed distance (negative inside) is `d`, `pixel` wide.
float cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

// The distance to a square of half-size `half` with corners rounded by `radius`.
float roundedSquare(float x, float y, float half, float radius) {
  float qx = std::abs(x) - half + radius, qy = std::abs(y) - half + radius;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float ring(float x, float y, float radius, float width) { return std::abs(std::hypot(x, y) - radius) - width / 2; }

float bar(float x, float y, float cx, float cy, float halfW, float halfH) {
  float dx = std::abs(x - cx) - halfW, dy = std::abs(y - cy) - halfH;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

Colour over(Colour under, Colour top, float coverage) {
  float a = top.a * coverage;
  float outA = a + under.a * (1 - a);
  if (outA <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / outA; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), outA};
}

Colour pixelAt(float x, float y, float pixel) {
  // x, y in -1..1 with y up.
  Colour c{0, 0, 0, 0};
  const float t = (y + 1) / 2;
  const Colour tile{0.10f + 0.45f * t, 0.05f + 0.04f * t, 0.05f + 0.03f * t, 1};
  c = over(c, tile, cover(roundedSquare(x, y, 0.92f, 0.22f), pixel));
  const Colour amber{1.0f, 0.74f, 0.18f, 1};
  c = over(c, amber, cover(ring(x, y, 0.52f, 0.11f), pixel));
  // Four ticks from the ring towards the centre and out to the edge.
  for (float s : {-1.0f, 1.0f}) {
    c = over(c, amber, cover(bar(x, y, s * 0.56f, 0, 0.22f, 0.045f), pixel));
    c = over(c, amber, cover(bar(x, y, 0, s * 0.56f, 0.045f, 0.22f), pixel));
  }
  const Colour blood{0.85f, 0.08f, 0.06f, 1};
  c = over(c, blood, cover(std::hypot(x, y) - 0.12f, pixel));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_icon SIZE FILE.png\n");
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "draw_icon: SIZE must be 16 to 4096, not '%s'\n", argv[1]);
    return 2;
  }
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
  const float pixel = 2.0f / static_cast<float>(size);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      float x = -1 + (static_cast<float>(col) + 0.5f) * pixel, y = 1 - (static_cast<float>(row) + 0.5f) * pixel;
      Colour c = pixelAt(x, y, pixel);
      unsigned char* p = &rgba[(static_cast<size_t>(row) * size + col) * 4];
      p[0] = static_cast<unsigned char>(std::lround(c.r * 255));
      p[1] = static_cast<unsigned char>(std::lround(c.g * 255));
      p[2] = static_cast<unsigned char>(std::lround(c.b * 255));
      p[3] = static_cast<unsigned char>(std::lround(c.a * 255));
    }
  if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
