// The 2D overlay: pixel placement with a top-left origin, fills, call order and text.
#include <cmath>

#include "render_test_support.h"

namespace ovr::render::testing {
namespace {

// Draws 2D calls into a 128 by 128 frame and judges them by sampling pixels or counting those that
// differ from a colour. Counting against kClear finds stray ink as well as missing ink, which
// single samples would not. Text is checked by measuring first and then looking for ink outside
// the measured box. The last test needs no renderer and covers the UTF-8 decoder on its own.
TEST_F(RenderTest, RectanglesUseATopLeftOriginAndDrawInCallOrder) {
  RgbaImage image = frame(forwardCamera(), [](Renderer& r) {
    r.drawRect(0, 0, 32, 16, {1, 0, 0, 1});
    r.drawRect(16, 0, 32, 16, {0, 1, 0, 1});  // later, so on top where they overlap
  });
  EXPECT_TRUE(near(pixelAt(image, 0, 0), {1, 0, 0}));
  EXPECT_TRUE(near(pixelAt(image, 15, 15), {1, 0, 0}));
  EXPECT_TRUE(near(pixelAt(image, 16, 0), {0, 1, 0}));
  EXPECT_TRUE(near(pixelAt(image, 47, 15), {0, 1, 0}));
  EXPECT_TRUE(near(pixelAt(image, 0, 16), kClear));
  EXPECT_TRUE(near(pixelAt(image, 48, 0), kClear));
  // The rectangles span columns 0-31 and 16-47, so their union is 48 wide and 16 high; a larger
  // count means something was drawn elsewhere.
  EXPECT_EQ(countDiffering(image, kClear, 0, 0, 128, 128), 48 * 16);
}

TEST_F(RenderTest, ImageFillKeepsTheLeftPartOnly) {
  const float fills[] = {0.0f, 0.25f, 0.5f, 1.0f, 1.7f};
  for (float fill : fills) {
    RgbaImage image = frame(forwardCamera(), [&](Renderer& r) { r.drawImage({0, 0, 128, 128}, {1, 1, 1, 1}, fill); });
    // 0.25 gives 32 columns, and 1.7 is clamped to 1 and gives all 128. At 0 the first check
    // covers an empty range and the second covers the whole image.
    int filledColumns = static_cast<int>(clamp01(fill) * 128);
    EXPECT_EQ(countDiffering(image, {1, 1, 1}, 0, 0, filledColumns, 128), 0) << "fill " << fill;
    EXPECT_EQ(countDiffering(image, kClear, filledColumns, 0, 128, 128), 0) << "fill " << fill;
  }
}

TEST_F(RenderTest, TexturedImageIsTintedByItsColour) {
  TextureId t = renderer->createTexture(checkerImage(2, 2, {1, 1, 1}, {0, 0, 0}), TextureFilter::Pixelated);
  RgbaImage image = frame(forwardCamera(), [&](Renderer& r) { r.drawImage({0, 0, 128, 128}, {0, 0, 1, 1}, 1, t); });
  // The tint multiplies the texture: a white cell turns blue, while a black cell stays black.
  EXPECT_TRUE(near(pixelAt(image, 10, 10), {0, 0, 1}));
  EXPECT_TRUE(near(pixelAt(image, 100, 10), {0, 0, 0}));
}

TEST_F(RenderTest, CircleCoversItsDiscOnly) {
  RgbaImage image = frame(forwardCamera(), [](Renderer& r) { r.drawCircle(64, 64, 30, {1, 1, 1, 1}); });
  EXPECT_TRUE(near(pixelAt(image, 64, 64), {1, 1, 1}));
  // 28 pixels out is within the radius of 30, but 22 across and 22 down is about 31.1 from the
  // centre, just outside.
  EXPECT_TRUE(near(pixelAt(image, 64 + 28, 64), {1, 1, 1}));
  EXPECT_TRUE(near(pixelAt(image, 64 + 22, 64 + 22), kClear));  // outside the disc, inside its square
  int covered = 128 * 128 - countDiffering(image, {1, 1, 1}, 0, 0, 128, 128);
  // The ideal area is about 2827 pixels; the margin of 60 allows for the pixels along the rim.
  EXPECT_NEAR(covered, kPi * 30 * 30, 60);
}

TEST_F(RenderTest, TextDrawsInsideItsMeasuredBox) {
  const char* text = "Cash 42";
  Vec2 size = renderer->measureText(20, text);
  RgbaImage image = frame(forwardCamera(), [&](Renderer& r) { r.drawText(10, 30, 20, {1, 1, 1, 1}, text); });
  int inked = countDiffering(image, kClear, 0, 0, 128, 128);
  EXPECT_GT(inked, 50);
  // The box starts at the text position (10, 30). The measured size is rounded up, and the window
  // checked below starts two pixels early and ends one column late, to allow for soft glyph edges.
  int x1 = 10 + static_cast<int>(std::ceil(size.x)) + 1, y1 = 30 + static_cast<int>(std::ceil(size.y));
  EXPECT_EQ(countDiffering(image, kClear, 8, 28, x1, y1), inked) << "ink outside " << size.x << "x" << size.y;
}

TEST_F(RenderTest, MeasuredTextGrowsWithLengthSizeAndLines) {
  Vec2 one = renderer->measureText(16, "Zombie");
  Vec2 longer = renderer->measureText(16, "Zombies ahead");
  Vec2 bigger = renderer->measureText(32, "Zombie");
  Vec2 twoLines = renderer->measureText(16, "Zombie\nZombie");
  EXPECT_GT(one.x, 20);
  EXPECT_GT(longer.x, one.x);
  // Doubling the size need not double the width exactly, so 15% of the smaller width is allowed.
  EXPECT_NEAR(bigger.x, one.x * 2, one.x * 0.15f);
  EXPECT_FLOAT_EQ(twoLines.x, one.x);
  EXPECT_FLOAT_EQ(twoLines.y, one.y * 2);
  EXPECT_EQ(renderer->measureText(16, "").x, 0);
  // Characters outside the atlas still take room (drawn as '?').
  EXPECT_GT(renderer->measureText(16, "\xE6\x97\xA5").x, 0);
}

// A shape of no opacity changes no pixel, so it is not sent to the rasteriser at all: a
// full-screen invisible touch area would otherwise be blended pixel by pixel every frame.
// Each case draws one invisible shape over the whole target between two visible 8x8 squares
// of the same white texture: two quads, 12 vertices, whatever the invisible shape was.
TEST_F(RenderTest, ShapesWithoutOpacityAreNotDrawn) {
  struct Case {
    const char* what;
    void (*draw)(Renderer&);
  };
  const Case cases[] = {
      {"rect", [](Renderer& r) { r.drawRect(0, 0, 128, 128, {1, 1, 1, 0}); }},
      {"image", [](Renderer& r) { r.drawImage({0, 0, 128, 128}, {1, 0, 0, 0}, 1); }},
      {"circle", [](Renderer& r) { r.drawCircle(64, 64, 90, {1, 1, 1, 0}); }},
      {"text", [](Renderer& r) { r.drawText(0, 0, 64, {1, 1, 1, 0}, "WWW\nWWW"); }},
      {"negative alpha", [](Renderer& r) { r.drawRect(0, 0, 128, 128, {1, 1, 1, -0.5f}); }},
      {"not a number", [](Renderer& r) { r.drawRect(0, 0, 128, 128, {1, 1, 1, std::nanf("")}); }},
  };
  for (const Case& c : cases) {
    RgbaImage image = frame(forwardCamera(), [&](Renderer& r) {
      r.drawRect(0, 0, 8, 8, {1, 0, 0, 1});
      c.draw(r);
      r.drawRect(120, 120, 8, 8, {0, 1, 0, 1});
    });
    EXPECT_EQ(renderer->stats().overlayVertices, 12) << c.what;
    EXPECT_EQ(countDiffering(image, kClear, 0, 0, 128, 128), 2 * 8 * 8) << c.what;
    EXPECT_TRUE(near(pixelAt(image, 3, 3), {1, 0, 0})) << c.what;
    EXPECT_TRUE(near(pixelAt(image, 124, 124), {0, 1, 0})) << c.what;
  }
  // The least opacity still draws: a quarter-opaque white square over the clear colour.
  RgbaImage faint = frame(forwardCamera(), [](Renderer& r) { r.drawRect(0, 0, 128, 128, {1, 1, 1, 0.25f}); });
  EXPECT_EQ(renderer->stats().overlayVertices, 6);
  EXPECT_TRUE(near(pixelAt(faint, 64, 64), {0.1f * 0.75f + 0.25f, 0.2f * 0.75f + 0.25f, 0.3f * 0.75f + 0.25f}));
}

TEST(Utf8, DecodesOneCharacterAtATime) {
  struct Case {
    const char* text;
    std::uint32_t first;
    std::size_t length;
  };
  const Case cases[] = {
      {"A", 'A', 1},
      {"\xC3\xA9", 0xE9, 2},              // é
      {"\xE2\x82\xAC", 0x20AC, 3},        // euro sign
      {"\xF0\x9F\x94\xA5", 0x1F525, 4},   // outside the basic plane
      {"\xE2\x82", 0xFFFD, 1},            // cut short
      {"\x80", 0xFFFD, 1},                // a stray continuation byte
  };
  for (const Case& c : cases) {
    std::size_t i = 0;
    // For C3 A9 the payload bits are 3 and 0x29, and 3 * 64 + 0x29 = 0xE9. Broken input yields
    // 0xFFFD and moves on by one byte, so a loop over bad text still advances.
    EXPECT_EQ(nextCodepoint(c.text, i), c.first) << c.text;
    EXPECT_EQ(i, c.length) << c.text;
  }
}

}  // namespace
}  // namespace ovr::render::testing
