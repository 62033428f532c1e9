// The textures the game made from pixel data, by id; id 0 is a white texel so untextured
// draws can share the textured shader path.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "backends/render/gl_objects.h"
#include "backends/render/material.h"

namespace ovr::render {

enum class TextureFilter { Smooth, Pixelated };

class TextureStore {
 public:
  explicit TextureStore(const GlApi& gl);

  // Returns 0 and fills `error` when the data does not match the size.
  TextureId create(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter,
                   std::string& error);
  void destroy(TextureId id);
  // The GL name to bind for an id; unknown ids and 0 give the white texel.
  GLuint glName(TextureId id) const;
  bool contains(TextureId id) const;

 private:
  const GlApi& gl_;
  GlTexture white_;
  std::vector<GlTexture> textures_;  // slot id - 1; freed slots hold no name
};

}  // namespace ovr::render
