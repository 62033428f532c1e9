// World-space line segments drawn as screen-space quads of a width in pixels (core GL has
// no wide lines), all in one instanced call.
#pragma once

#include <string>
#include <vector>

#include "backends/render/frame_state.h"
#include "backends/render/render_stats.h"
#include "backends/render/stream_buffer.h"

namespace ovr::render {

struct LineSegment {
  Vec3 from;
  Vec3 to;
  Color colour;
  float widthPixels = 1;
};

class LinePass {
 public:
  LinePass(const GlApi& gl, std::string& error);
  bool valid() const { return static_cast<bool>(program_); }

  void clear() { segments_.clear(); }
  void add(const LineSegment& s) { segments_.push_back(s); }
  int count() const { return static_cast<int>(segments_.size()); }
  void draw(const FrameState& frame, RenderStats& stats);

 private:
  const GlApi& gl_;
  GlProgram program_;
  GLint viewProjection_ = -1, viewport_ = -1, near_ = -1;
  GlVertexArray vao_;
  GlBuffer corners_;
  StreamBuffer instances_;
  std::vector<LineSegment> segments_;
};

}  // namespace ovr::render
