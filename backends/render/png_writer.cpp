/*
 * Passes an image to stb_image_write, whose implementation is compiled here and so must not be
 * compiled elsewhere too.
 */
#include "backends/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ovr::render {

bool writePngFile(const std::string& path, const RgbaImage& image, std::string& error) {
  // The exact size check keeps the encoder from reading beyond the vector.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    error = "RENDER: cannot write '" + path + "': the image is empty";
    return false;
  }
  // The last argument is the row stride in bytes.
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    error = "RENDER: cannot write PNG file '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace ovr::render
