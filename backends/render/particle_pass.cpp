/*
 * Draws the collected particles as blended quads with a single instanced call. Four fixed corners
 * are shared by all instances, while position, size and colour advance per particle from a buffer
 * refilled at each draw. Particles blend in the order they were added, with no sorting by depth,
 * and stay in the list until it is cleared.
 */
#include "backends/render/particle_pass.h"

#include <cstddef>

#include "backends/render/instanced_quad.h"
#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 iPosition;
layout(location = 2) in float iSize;
layout(location = 3) in vec4 iColour;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColour;
void main() {
  // Offsetting in camera space keeps the quad facing the camera whatever its rotation.
  vec4 centre = uView * vec4(iPosition, 1.0);
  centre.xy += aCorner * iSize * 0.5;
  vCorner = aCorner;
  vColour = iColour;
  gl_Position = uProjection * centre;
}
)";

// Opacity is full up to 0.6 of the radius and falls to zero at 1.0; at 0.8 it is half. The quad's
// corners lie about 1.41 from the centre, so they are discarded and the shape looks round.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColour;
out vec4 oColour;
void main() {
  float alpha = vColour.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner)));
  if (alpha < 0.004) discard;
  oColour = vec4(vColour.rgb, alpha);
}
)";

}  // namespace

ParticlePass::ParticlePass(const GlApi& gl, std::string& error) : gl_(gl) {
  program_ = buildProgram(gl_, "particle", kVertex, kFragment, error);
  if (!program_) return;
  view_ = gl_.GetUniformLocation(program_.id(), "uView");
  projection_ = gl_.GetUniformLocation(program_.id(), "uProjection");
  vao_ = GlVertexArray(gl_);
  corners_ = GlBuffer(gl_);
  instances_ = StreamBuffer(gl_);
  // Triangle strip order. Corners span -1 to 1 and the shader halves the size, so a quad measures
  // exactly its size across.
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  setUpInstancedQuad(gl_, vao_.id(), corners_.id(), instances_.id(), corners, static_cast<GLsizei>(sizeof(Particle)),
                     {{1, 3, offsetof(Particle, position)}, {2, 1, offsetof(Particle, size)}, {3, 4, offsetof(Particle, colour)}});
}

void ParticlePass::draw(const FrameState& frame, RenderStats& stats) {
  stats.particles = count();
  if (particles_.empty()) return;
  instances_.upload(particles_.data(), particles_.size() * sizeof(Particle));
  gl_.UseProgram(program_.id());
  gl_.UniformMatrix4fv(view_, 1, GL_FALSE, frame.view.m);
  gl_.UniformMatrix4fv(projection_, 1, GL_FALSE, frame.projection.m);
  gl_.Enable(GL_DEPTH_TEST);
  // Particles are still hidden by nearer geometry, but do not write depth, so they cannot cut
  // holes in one another.
  gl_.DepthMask(GL_FALSE);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.BindVertexArray(vao_.id());
  gl_.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count());
  ++stats.drawCalls;
  gl_.BindVertexArray(0);
  // Depth writes must be back on, since the mask would also block a later clear of the depth
  // buffer.
  gl_.DepthMask(GL_TRUE);
}

}  // namespace ovr::render
