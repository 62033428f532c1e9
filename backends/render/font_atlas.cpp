#include "backends/render/font_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace ovr::render {
namespace {

struct CodepointRange {
  std::uint32_t first;
  int count;
};

constexpr std::array<CodepointRange, 9> kRanges{{
    {32, 95},     // printable ASCII
    {160, 96},    // Latin-1
    {0x2013, 2},  // en and em dash
    {0x2018, 4},  // single quotes
    {0x201C, 4},  // double quotes
    {0x2022, 1},  // bullet
    {0x2026, 1},  // ellipsis
    {0x20AC, 1},  // euro sign
    {0x2605, 2},  // black and white stars (a level's best result)
}};

constexpr int glyphCount() {
  int n = 0;
  for (const auto& r : kRanges) n += r.count;
  return n;
}

}  // namespace

struct GlyphAtlas::Packed {
  std::array<stbtt_packedchar, glyphCount()> chars{};
  // The packed index of a codepoint, or the index of '?' when the atlas lacks it.
  int indexOf(std::uint32_t cp) const {
    // Counts the glyphs of the ranges already passed: U+2019 skips 95 + 96 + 2 = 193, then adds 1,
    // giving 194.
    int base = 0;
    for (const auto& r : kRanges) {
      if (cp >= r.first && cp < r.first + static_cast<std::uint32_t>(r.count)) return base + static_cast<int>(cp - r.first);
      base += r.count;
    }
    return static_cast<int>('?' - 32);
  }
};

struct FontFace::Info {
  stbtt_fontinfo font{};
};

GlyphQuad GlyphAtlas::place(std::uint32_t codepoint, float& penX, float penY) const {
  stbtt_aligned_quad q{};
  stbtt_GetPackedQuad(packed->chars.data(), width, height, packed->indexOf(codepoint), &penX, &penY, &q, 0);
  return {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1};
}

std::unique_ptr<FontFace> FontFace::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "RENDER: font file '" + path + "' cannot be opened";
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  // stb_truetype keeps a pointer into these bytes, not a copy, so file_ must stay unchanged while
  // the face can still bake sizes.
  face->file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  face->info_ = std::make_unique<Info>();
  if (face->file_.empty() ||
      stbtt_InitFont(&face->info_->font, face->file_.data(), stbtt_GetFontOffsetForIndex(face->file_.data(), 0)) == 0) {
    error = "RENDER: font file '" + path + "' is not a TrueType font";
    return nullptr;
  }
  return face;
}

FontFace::~FontFace() = default;

const GlyphAtlas& FontFace::atlas(int sizePixels) {
  // Sizes outside the limits share the end atlases: 2 gets the 4-pixel one, 300 the 256-pixel one.
  sizePixels = std::clamp(sizePixels, 4, 256);
  for (const auto& a : atlases_)
    if (a->sizePixels == sizePixels) return *a;

  auto atlas = std::make_unique<GlyphAtlas>();
  auto packed = std::make_shared<GlyphAtlas::Packed>();
  atlas->sizePixels = sizePixels;
  // Start small and double until every glyph fits.
  std::vector<std::uint8_t> coverage;
  // A failed attempt can leave glyphs behind, so each pass clears the buffer. At 4096 the result
  // is kept whether or not everything fitted.
  for (int side = 128;; side *= 2) {
    coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    stbtt_pack_context pack{};
    stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr);
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    int base = 0;
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
      ranges[i].font_size = static_cast<float>(sizePixels);
      ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
      ranges[i].num_chars = kRanges[i].count;
      ranges[i].chardata_for_range = packed->chars.data() + base;
      base += kRanges[i].count;
    }
    int ok = stbtt_PackFontRanges(&pack, file_.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (ok != 0 || side >= 4096) {
      atlas->width = atlas->height = side;
      break;
    }
  }
  atlas->rgba.assign(coverage.size() * 4, 255);
  for (std::size_t i = 0; i < coverage.size(); ++i) atlas->rgba[i * 4 + 3] = coverage[i];
  float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(sizePixels));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  atlas->ascent = std::round(static_cast<float>(ascent) * scale);
  // Descent is negative below the baseline, so subtracting it adds height: ascent 1500, descent
  // -500 and gap 0 at scale 0.008 give 16.
  atlas->lineHeight = std::round(static_cast<float>(ascent - descent + gap) * scale);
  atlas->packed = std::move(packed);
  // Held by pointer, so references returned earlier survive the vector growing.
  atlases_.push_back(std::move(atlas));
  return *atlases_.back();
}

std::uint32_t nextCodepoint(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // Only the lead byte has been consumed here, so decoding resumes at the very next byte.
  if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return 0xFFFD;
  // The mask keeps the lead's payload bits. E2 82 AC has two extra bytes: 0x2, then 0x82, then
  // 0x20AC, the euro sign.
  std::uint32_t cp = lead & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    std::uint8_t b = byte(i);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3Fu);
    ++i;
  }
  return cp;
}

Vec2 measureText(FontFace& font, float sizePixels, std::string_view utf8) {
  if (utf8.empty()) return {};
  const GlyphAtlas& atlas = font.atlas(static_cast<int>(std::lround(sizePixels)));
  float widest = 0, penX = 0;
  int lines = 1;
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = nextCodepoint(utf8, i);
    // Must come before place(), which would advance the pen by a '?' for a newline. A trailing
    // newline still counts as a line.
    if (cp == '\n') {
      widest = std::max(widest, penX);
      penX = 0;
      ++lines;
      continue;
    }
    atlas.place(cp, penX, 0);
  }
  return {std::max(widest, penX), static_cast<float>(lines) * atlas.lineHeight};
}

}  // namespace ovr::render
