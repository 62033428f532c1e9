/*
 * Collects line segments and lets the GPU widen them into flat strips with one instanced draw. The
 * constructor builds the program and records the vertex array; if the program fails it stops
 * there, so such a pass must not be asked to draw segments. draw() uploads the whole list and
 * leaves it in place, so the same segments appear again until clear() is called.
 */
#include "backends/render/line_pass.h"

#include <cstddef>

#include "backends/render/instanced_quad.h"
#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

// A corner pushed 2 pixels in x on an 800 pixel wide viewport moves by 2 / 400 = 0.005;
// multiplying by p.w cancels the later perspective division, so the width does not shrink with
// distance. Corners also move half a width along the line, which gives square ends and keeps a
// zero-length segment visible as a square.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;  // x: 0 at `from`, 1 at `to`; y: side -1 or +1
layout(location = 1) in vec3 iFrom;
layout(location = 2) in vec3 iTo;
layout(location = 3) in vec4 iColour;
layout(location = 4) in float iWidth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uNear;
out vec4 vColour;
void main() {
  vec4 a = uViewProjection * vec4(iFrom, 1.0);
  vec4 b = uViewProjection * vec4(iTo, 1.0);
  vColour = iColour;
  if (a.w < uNear && b.w < uNear) { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); return; }
  // Cut the part behind the camera off, or its projection flips across the screen.
  if (a.w < uNear) a = mix(a, b, (uNear - a.w) / (b.w - a.w));
  if (b.w < uNear) b = mix(b, a, (uNear - b.w) / (a.w - b.w));
  vec2 halfViewport = uViewport * 0.5;
  vec2 sa = a.xy / a.w * halfViewport, sb = b.xy / b.w * halfViewport;
  vec2 along = sb - sa;
  float len = length(along);
  along = len > 1e-5 ? along / len : vec2(1.0, 0.0);
  vec2 side = vec2(-along.y, along.x);
  vec4 p = mix(a, b, aCorner.x);
  vec2 offsetPixels = (side * aCorner.y + along * (aCorner.x * 2.0 - 1.0)) * iWidth * 0.5;
  p.xy += offsetPixels / halfViewport * p.w;
  gl_Position = p;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

}  // namespace

LinePass::LinePass(const GlApi& gl, std::string& error) : gl_(gl) {
  program_ = buildProgram(gl_, "line", kVertex, kFragment, error);
  if (!program_) return;
  viewProjection_ = gl_.GetUniformLocation(program_.id(), "uViewProjection");
  viewport_ = gl_.GetUniformLocation(program_.id(), "uViewport");
  near_ = gl_.GetUniformLocation(program_.id(), "uNear");
  vao_ = GlVertexArray(gl_);
  corners_ = GlBuffer(gl_);
  instances_ = StreamBuffer(gl_);
  // Both corners at `from`, then both at `to`: the zigzag order a triangle strip needs.
  const float corners[] = {0, -1, 0, 1, 1, -1, 1, 1};
  setUpInstancedQuad(gl_, vao_.id(), corners_.id(), instances_.id(), corners, static_cast<GLsizei>(sizeof(LineSegment)),
                     {{1, 3, offsetof(LineSegment, from)}, {2, 3, offsetof(LineSegment, to)}, {3, 4, offsetof(LineSegment, colour)}, {4, 1, offsetof(LineSegment, widthPixels)}});
}

void LinePass::draw(const FrameState& frame, RenderStats& stats) {
  // Set before the early return so that an empty list reports zero.
  stats.lineSegments = count();
  if (segments_.empty()) return;
  instances_.upload(segments_.data(), segments_.size() * sizeof(LineSegment));
  gl_.UseProgram(program_.id());
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, frame.viewProjection.m);
  gl_.Uniform2f(viewport_, static_cast<float>(frame.camera.viewportWidth), static_cast<float>(frame.camera.viewportHeight));
  gl_.Uniform1f(near_, frame.camera.nearPlane);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.BindVertexArray(vao_.id());
  gl_.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count());
  ++stats.drawCalls;
  gl_.BindVertexArray(0);
}

}  // namespace ovr::render
