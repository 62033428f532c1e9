// RGBA pixel data for textures made in code: a checker for the ground, value noise for dirt.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace ovr::render {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, rows from the top
};

RgbaImage checkerImage(int size, int cells, Color a, Color b);
// Smooth value noise with `octaves` layers; the same seed gives the same image.
RgbaImage noiseImage(int size, std::uint32_t seed, Color dark, Color light, int octaves = 4);

}  // namespace ovr::render
