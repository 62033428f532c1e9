// The sky: one triangle over the whole screen on the far plane, drawn after the opaque
// meshes so it shades only what they left empty, each pixel by the height of its view
// ray (zenith, horizon, ground) with a glow round the sun.
#pragma once

#include <string>

#include "backends/render/frame_state.h"
#include "backends/render/gl_objects.h"
#include "backends/render/render_stats.h"

namespace ovr::render {

class SkyPass {
 public:
  SkyPass(const GlApi& gl, std::string& error);
  bool valid() const { return static_cast<bool>(program_); }
  void draw(const FrameState& frame, const SceneLighting& lighting, RenderStats& stats);

 private:
  const GlApi& gl_;
  GlProgram program_;
  GlVertexArray empty_;  // core profiles draw only with a vertex array bound
  GLint right_ = -1, up_ = -1, forward_ = -1, zenith_ = -1, horizon_ = -1, ground_ = -1, sun_ = -1, sunColour_ = -1;
};

}  // namespace ovr::render
