// The 2D layer over the 3D frame: rectangles, images, circles and text, in pixels with the
// origin at the top-left, drawn in call order. Consecutive shapes on the same texture share
// one draw call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/render/font_atlas.h"
#include "backends/render/frame_state.h"
#include "backends/render/render_stats.h"
#include "backends/render/stream_buffer.h"
#include "backends/render/texture_store.h"

namespace ovr::render {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class OverlayPass {
 public:
  // `font` may be null: text then draws nothing and measures zero.
  // `display` draws the titles; without it they take `font`.
  OverlayPass(const GlApi& gl, FontFace* font, FontFace* display, std::string& error);
  bool valid() const { return static_cast<bool>(program_); }

  void clear();
  void rect(const ScreenRect& r, Color colour, float fill, GLuint texture);
  void circle(float cx, float cy, float radius, Color colour, GLuint whiteTexture);
  void text(float x, float y, float sizePixels, Color colour, std::string_view utf8, TextFace face = TextFace::Ui);
  Vec2 measure(float sizePixels, std::string_view utf8, TextFace face = TextFace::Ui);
  void draw(const FrameState& frame, RenderStats& stats);

 private:
  struct Vertex {
    float x, y, u, v;
    Color colour;
  };
  struct Command {
    GLuint texture;
    int first;
    int count;
  };
  struct AtlasTexture {
    const GlyphAtlas* atlas;  // the face's atlas of one size: the faces bake their own
    GlTexture texture;
  };

  void vertex(float x, float y, float u, float v, Color c) { vertices_.push_back({x, y, u, v, c}); }
  void useTexture(GLuint texture);
  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c);
  GLuint atlasTexture(const GlyphAtlas& atlas);

  const GlApi& gl_;
  FontFace* face(TextFace f) const { return f == TextFace::Display && display_ ? display_ : font_; }

  FontFace* font_;
  FontFace* display_;
  GlProgram program_;
  GLint viewport_ = -1, sampler_ = -1;
  GlVertexArray vao_;
  StreamBuffer buffer_;
  std::vector<Vertex> vertices_;
  std::vector<Command> commands_;
  std::vector<AtlasTexture> atlases_;
};

}  // namespace ovr::render
