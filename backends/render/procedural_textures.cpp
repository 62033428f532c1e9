/*
 * Builds square RGBA images pixel by pixel from plain arithmetic, so equal arguments give equal
 * pixels. The checker picks a colour by cell parity. The noise hashes lattice points, blends
 * between them and sums layers of doubling frequency and halving strength.
 */
#include "backends/render/procedural_textures.h"

#include <cmath>

namespace ovr::render {
namespace {

// Clamps before scaling, so out-of-range colours saturate instead of wrapping; 0.5 becomes 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

void put(RgbaImage& img, int x, int y, Color c) {
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
  img.pixels[i] = toByte(c.r);
  img.pixels[i + 1] = toByte(c.g);
  img.pixels[i + 2] = toByte(c.b);
  img.pixels[i + 3] = toByte(c.a);
}

RgbaImage blank(int size) {
  RgbaImage img;
  // A size of zero or less yields a single pixel, which keeps later divisions by the width valid.
  img.width = img.height = std::max(size, 1);
  img.pixels.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
  return img;
}

// A hash of a lattice point, so the noise tiles and needs no random generator.
float lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float smoothNoise(float x, float y, int period, std::uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // The easing curve has zero slope at both ends, which hides creases at lattice lines; 0.25
  // becomes about 0.156.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  // The double modulo also wraps negative indices: with period 4, index 4 becomes 0 and -1 becomes
  // 3.
  auto at = [&](int ix, int iy) { return lattice(((ix % period) + period) % period, ((iy % period) + period) % period, seed); };
  float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

}  // namespace

RgbaImage checkerImage(int size, int cells, Color a, Color b) {
  RgbaImage img = blank(size);
  // Integer division can leave a remainder: size 10 with 4 cells gives 2-pixel cells, so five fit
  // across.
  int cell = std::max(img.width / std::max(cells, 1), 1);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) put(img, x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  return img;
}

RgbaImage noiseImage(int size, std::uint32_t seed, Color dark, Color light, int octaves) {
  RgbaImage img = blank(size);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float sum = 0, weight = 0, amplitude = 1;
      int period = 4;
      for (int o = 0; o < std::max(octaves, 1); ++o) {
        // Exactly one period spans the image, so opposite edges join when the texture repeats.
        float s = static_cast<float>(period) / static_cast<float>(img.width);
        sum += smoothNoise(static_cast<float>(x) * s, static_cast<float>(y) * s, period, seed + static_cast<std::uint32_t>(o)) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
      }
      // Dividing by the summed amplitudes, 1.875 for four octaves, keeps t within 0 to 1.
      float t = sum / weight;
      put(img, x, y, {dark.r + (light.r - dark.r) * t, dark.g + (light.g - dark.g) * t,
                      dark.b + (light.b - dark.b) * t, dark.a + (light.a - dark.a) * t});
    }
  return img;
}

}  // namespace ovr::render
