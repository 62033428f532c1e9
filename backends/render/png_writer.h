// Saves RGBA pixels (rows from the top) as a PNG file.
#pragma once

#include <string>

#include "backends/render/procedural_textures.h"

namespace ovr::render {

// Fills `error` and returns false when the image is empty or the file cannot be written.
bool writePngFile(const std::string& path, const RgbaImage& image, std::string& error);

}  // namespace ovr::render
