// A TTF font and the glyph atlases baked from it, one per pixel size, on first use.
// Covers printable ASCII, Latin-1 and the common punctuation; other characters show as '?'.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/text_face.h"

namespace ovr::render {

struct GlyphQuad {
  float x0, y0, x1, y1;  // pixels, y down
  float u0, v0, u1, v1;
};

// One baked size: an RGBA atlas (white, coverage in alpha) and where each glyph sits in it.
class GlyphAtlas {
 public:
  int sizePixels = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  float ascent = 0;      // pixels above the baseline
  float lineHeight = 0;  // pixels from one baseline to the next

  // Places the glyph at the pen (baseline at y) and advances the pen.
  GlyphQuad place(std::uint32_t codepoint, float& penX, float penY) const;

  struct Packed;
  std::shared_ptr<const Packed> packed;  // glyph boxes as stb_truetype packed them
};

class FontFace {
 public:
  // Returns null and fills `error` when the file is missing or not a font.
  static std::unique_ptr<FontFace> load(const std::string& path, std::string& error);
  ~FontFace();

  // Bakes the atlas of a size; atlases are kept, so the frame path bakes each size once.
  const GlyphAtlas& atlas(int sizePixels);
  int bakedSizes() const { return static_cast<int>(atlases_.size()); }

 private:
  FontFace() = default;
  std::vector<std::uint8_t> file_;
  struct Info;
  std::unique_ptr<Info> info_;
  std::vector<std::unique_ptr<GlyphAtlas>> atlases_;
};

// The extent of `utf8` drawn at a size: the widest line by the lines' height.
Vec2 measureText(FontFace& font, float sizePixels, std::string_view utf8);

// Decodes one UTF-8 character at `i` and steps past it; malformed bytes give U+FFFD.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace ovr::render
