#include "backends/render/overlay_pass.h"

#include <cmath>
#include <cstddef>

#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

// Maps pixels to clip space and flips y, as GL's y axis points up. In a 640x400 viewport (0, 0)
// becomes (-1, 1) and (640, 400) becomes (1, -1).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// The texture multiplies the vertex colour, so a plain coloured shape needs a white texture.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 oColour;
void main() { oColour = vColour * texture(uTexture, vUv); }
)";

// With the overlay's blending a shape of no opacity leaves every pixel under it as it
// was, but the rasteriser still blends each one: an invisible touch area the size of half
// the screen cost more than all the visible controls together. Not a number counts as none.
bool invisible(Color c) { return !(c.a > 0); }

}  // namespace

OverlayPass::OverlayPass(const GlApi& gl, FontFace* font, FontFace* display, std::string& error)
    : gl_(gl), font_(font), display_(display) {
  program_ = buildProgram(gl_, "overlay", kVertex, kFragment, error);
  if (!program_) return;
  viewport_ = gl_.GetUniformLocation(program_.id(), "uViewport");
  sampler_ = gl_.GetUniformLocation(program_.id(), "uTexture");
  vao_ = GlVertexArray(gl_);
  buffer_ = StreamBuffer(gl_);
  gl_.BindVertexArray(vao_.id());
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, colour)));
  gl_.BindVertexArray(0);
}

void OverlayPass::clear() {
  vertices_.clear();
  commands_.clear();
}

// Only the last command can be extended. Textures A, B, A give three commands, because merging the
// two A runs would change which shape lies on top.
void OverlayPass::useTexture(GLuint texture) {
  int next = static_cast<int>(vertices_.size());
  if (!commands_.empty() && commands_.back().texture == texture) return;
  commands_.push_back({texture, next, 0});
}

// Two triangles sharing the diagonal from (x0, y0) to (x1, y1). Callers must have called
// useTexture first, since the count is added to the last command.
void OverlayPass::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c) {
  vertex(x0, y0, u0, v0, c);
  vertex(x1, y0, u1, v0, c);
  vertex(x1, y1, u1, v1, c);
  vertex(x0, y0, u0, v0, c);
  vertex(x1, y1, u1, v1, c);
  vertex(x0, y1, u0, v1, c);
  commands_.back().count += 6;
}

void OverlayPass::rect(const ScreenRect& r, Color colour, float fill, GLuint texture) {
  float f = clamp01(fill);
  if (r.width <= 0 || r.height <= 0 || f <= 0 || invisible(colour)) return;
  useTexture(texture);
  quad(r.x, r.y, r.x + r.width * f, r.y + r.height, 0, 0, f, 1, colour);
}

void OverlayPass::circle(float cx, float cy, float radius, Color colour, GLuint whiteTexture) {
  if (radius <= 0 || invisible(colour)) return;
  useTexture(whiteTexture);
  // Enough segments that the edge stays smooth at any size, few enough for small dots.
  int segments = std::clamp(static_cast<int>(radius * 0.75f), 12, 96);
  for (int s = 0; s < segments; ++s) {
    float a0 = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    float a1 = 2 * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    vertex(cx, cy, 0.5f, 0.5f, colour);
    vertex(cx + std::cos(a0) * radius, cy + std::sin(a0) * radius, 0.5f, 0.5f, colour);
    vertex(cx + std::cos(a1) * radius, cy + std::sin(a1) * radius, 0.5f, 0.5f, colour);
  }
  commands_.back().count += segments * 3;
}

GLuint OverlayPass::atlasTexture(const GlyphAtlas& atlas) {
  for (const auto& a : atlases_)
    if (a.atlas == &atlas) return a.texture.id();
  GlTexture texture(gl_);
  gl_.BindTexture(GL_TEXTURE_2D, texture.id());
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.rgba.data());
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  atlases_.push_back({&atlas, std::move(texture)});
  return atlases_.back().texture.id();
}

void OverlayPass::text(float x, float y, float sizePixels, Color colour, std::string_view utf8, TextFace f) {
  FontFace* font = face(f);
  if (font == nullptr || utf8.empty() || invisible(colour)) return;
  const GlyphAtlas& atlas = font->atlas(static_cast<int>(std::lround(sizePixels)));
  useTexture(atlasTexture(atlas));
  // Whole-pixel pens keep small text crisp.
  float penX = std::round(x), baseline = std::round(y) + atlas.ascent;
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = nextCodepoint(utf8, i);
    if (cp == '\n') {
      penX = std::round(x);
      baseline += atlas.lineHeight;
      continue;
    }
    GlyphQuad q = atlas.place(cp, penX, baseline);
    if (q.x1 > q.x0) quad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, colour);
  }
}

Vec2 OverlayPass::measure(float sizePixels, std::string_view utf8, TextFace f) {
  FontFace* font = face(f);
  if (font == nullptr) return {};
  return measureText(*font, sizePixels, utf8);
}

void OverlayPass::draw(const FrameState& frame, RenderStats& stats) {
  stats.overlayVertices = static_cast<int>(vertices_.size());
  if (vertices_.empty()) return;
  buffer_.upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  gl_.UseProgram(program_.id());
  gl_.Uniform2f(viewport_, static_cast<float>(frame.camera.viewportWidth), static_cast<float>(frame.camera.viewportHeight));
  gl_.Uniform1i(sampler_, 0);
  // With depth testing off, call order alone decides what covers what. These states are not
  // restored afterwards, so a pass that follows must set its own.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vao_.id());
  for (const Command& c : commands_) {
    // A command stays empty when text selects its atlas but emits no visible glyph.
    if (c.count == 0) continue;
    gl_.BindTexture(GL_TEXTURE_2D, c.texture);
    gl_.DrawArrays(GL_TRIANGLES, c.first, c.count);
    ++stats.drawCalls;
  }
  gl_.BindVertexArray(0);
}

}  // namespace ovr::render
