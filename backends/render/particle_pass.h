// Camera-facing soft round quads (sparks, smoke, fire), blended, all in one instanced call.
#pragma once

#include <string>
#include <vector>

#include "backends/render/frame_state.h"
#include "backends/render/render_stats.h"
#include "backends/render/stream_buffer.h"

namespace ovr::render {

struct Particle {
  Vec3 position;
  float size = 0.1f;  // world units across
  Color colour;
};

class ParticlePass {
 public:
  ParticlePass(const GlApi& gl, std::string& error);
  bool valid() const { return static_cast<bool>(program_); }

  void clear() { particles_.clear(); }
  void add(const Particle& p) { particles_.push_back(p); }
  int count() const { return static_cast<int>(particles_.size()); }
  void draw(const FrameState& frame, RenderStats& stats);

 private:
  const GlApi& gl_;
  GlProgram program_;
  GLint view_ = -1, projection_ = -1;
  GlVertexArray vao_;
  GlBuffer corners_;
  StreamBuffer instances_;
  std::vector<Particle> particles_;
};

}  // namespace ovr::render
