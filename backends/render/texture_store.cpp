/*
 * Keeps the GL textures behind small integer ids. An id is a slot's index plus one, leaving 0 to
 * mean no texture, and glName answers 0 or an unknown id with a white 1x1 texture so that callers
 * always have something to bind. Creating fills the first free slot, and destroying empties a slot
 * without moving the others.
 */
#include "backends/render/texture_store.h"

namespace ovr::render {
namespace {

void upload(const GlApi& gl, GLuint name, int w, int h, const std::uint8_t* rgba, TextureFilter filter) {
  gl.BindTexture(GL_TEXTURE_2D, name);
  // The pixels are tightly packed, so no row padding may be assumed.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  bool smooth = filter == TextureFilter::Smooth;
  if (smooth) gl.GenerateMipmap(GL_TEXTURE_2D);
  // Only smooth textures get mipmaps; a mipmap filter on a pixelated one would leave it
  // incomplete, and it would not sample properly.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

TextureStore::TextureStore(const GlApi& gl) : gl_(gl), white_(gl) {
  const std::uint8_t texel[4] = {255, 255, 255, 255};
  upload(gl_, white_.id(), 1, 1, texel, TextureFilter::Pixelated);
}

TextureId TextureStore::create(int width, int height, std::span<const std::uint8_t> rgba,
                               TextureFilter filter, std::string& error) {
  // The span must hold exactly width * height * 4 bytes, 16 for a 2x2 image, because glTexImage2D
  // reads that many without knowing the span's length.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    error = "RENDER: texture " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
            std::to_string(std::max(width, 0) * std::max(height, 0) * 4) + " bytes of RGBA, got " +
            std::to_string(rgba.size());
    return 0;
  }
  GlTexture texture(gl_);
  upload(gl_, texture.id(), width, height, rgba.data(), filter);
  // After destroying id 2 of three, the next texture gets id 2 again, so callers must drop an id
  // once they destroy it.
  for (std::size_t i = 0; i < textures_.size(); ++i)
    if (!textures_[i]) {
      textures_[i] = std::move(texture);
      return static_cast<TextureId>(i + 1);
    }
  textures_.push_back(std::move(texture));
  return static_cast<TextureId>(textures_.size());
}

void TextureStore::destroy(TextureId id) {
  // The slot stays in the vector, since erasing it would shift the ids after it. Unknown or
  // already destroyed ids are ignored.
  if (contains(id)) textures_[id - 1].reset();
}

bool TextureStore::contains(TextureId id) const {
  return id > 0 && id <= textures_.size() && static_cast<bool>(textures_[id - 1]);
}

GLuint TextureStore::glName(TextureId id) const { return contains(id) ? textures_[id - 1].id() : white_.id(); }

}  // namespace ovr::render
