/*
 * Draws the sky gradient and sun with a single triangle generated in the vertex shader. The
 * constructor builds the program and looks up its uniforms; draw turns the camera into three ray
 * vectors, which the fragment shader combines for each pixel. It relies on the depth already
 * written by the opaque meshes, and leaves depth writes on and the test at GL_LESS for the passes
 * after it.
 */
#include "backends/render/sky_pass.h"

#include <cmath>

#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

// Needs no vertex buffer: ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), a triangle that covers
// the whole -1..1 square.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  // On the far plane: drawn after the opaque meshes, it fills only what they left empty.
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// With h = 0.5 the mix is 0.5 * 1.5 = 0.75 of the way to the zenith; below the horizon, the ground
// colour is reached in full at h = -1/6. The smoothstep draws the sun's disc, solid within about
// 1.8 degrees of its centre and gone by about 3.1.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uSun;
uniform vec3 uSunColour;
out vec4 oColour;
void main() {
  vec3 ray = normalize(uForward + uRight * vNdc.x + uUp * vNdc.y);
  float h = ray.y;
  // h * (2 - h) rises fast off the horizon and flattens towards the zenith.
  vec3 colour = h >= 0.0 ? mix(uHorizon, uZenith, h * (2.0 - h)) : mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
  float toSun = max(dot(ray, uSun.xyz), 0.0);
  float glow = toSun * toSun;
  glow *= glow;
  glow *= glow * glow;  // toSun to the 12th
  colour += uSunColour * (smoothstep(0.9985, 0.9995, toSun) * 2.0 + glow * uSun.w);
  oColour = vec4(colour, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass(const GlApi& gl, std::string& error) : gl_(gl) {
  program_ = buildProgram(gl_, "sky", kVertex, kFragment, error);
  // On failure the locations stay at -1 and valid() reports false.
  if (!program_) return;
  auto at = [&](const char* name) { return gl_.GetUniformLocation(program_.id(), name); };
  right_ = at("uRight");
  up_ = at("uUp");
  forward_ = at("uForward");
  zenith_ = at("uZenith");
  horizon_ = at("uHorizon");
  ground_ = at("uGround");
  sun_ = at("uSun");
  sunColour_ = at("uSunColour");
  empty_ = GlVertexArray(gl_);
}

void SkyPass::draw(const FrameState& frame, const SceneLighting& lighting, RenderStats& stats) {
  if (!lighting.sky.enabled) return;
  const FrameCamera& cam = frame.camera;
  // The clamp keeps the tangent finite and above zero. At 90 degrees it is 1, so in a 16:9
  // viewport the right vector has length 1.78 and vNdc = 1 gives the ray at the screen's edge.
  float tanY = std::tan(std::clamp(cam.verticalFovDegrees, 1.0f, 179.0f) * 0.5f * kDegToRad);
  float aspect = cam.viewportHeight > 0 ? static_cast<float>(cam.viewportWidth) / static_cast<float>(cam.viewportHeight) : 1;
  Quat q = cam.rotation.normalized();
  Vec3 r = q * Vec3::right() * (tanY * aspect), u = q * Vec3::up() * tanY, f = q * Vec3::forward();
  // The sun's direction is the way its light travels, so it is negated to point at the sun.
  Vec3 toSun = -lighting.sun.direction.normalized();
  const Sky& s = lighting.sky;
  gl_.UseProgram(program_.id());
  gl_.Uniform3f(right_, r.x, r.y, r.z);
  gl_.Uniform3f(up_, u.x, u.y, u.z);
  gl_.Uniform3f(forward_, f.x, f.y, f.z);
  gl_.Uniform3f(zenith_, s.zenith.r, s.zenith.g, s.zenith.b);
  gl_.Uniform3f(horizon_, s.horizon.r, s.horizon.g, s.horizon.b);
  gl_.Uniform3f(ground_, s.ground.r, s.ground.g, s.ground.b);
  gl_.Uniform4f(sun_, toSun.x, toSun.y, toSun.z, s.sunGlow);
  const Color& c = lighting.sun.colour;
  gl_.Uniform3f(sunColour_, c.r, c.g, c.b);
  gl_.Enable(GL_DEPTH_TEST);
  // The triangle's depth equals the cleared value of 1, which GL_LESS would reject everywhere.
  gl_.DepthFunc(GL_LEQUAL);
  gl_.Disable(GL_BLEND);
  gl_.DepthMask(GL_FALSE);
  gl_.BindVertexArray(empty_.id());
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  gl_.BindVertexArray(0);
  gl_.DepthMask(GL_TRUE);
  gl_.DepthFunc(GL_LESS);
}

}  // namespace ovr::render
