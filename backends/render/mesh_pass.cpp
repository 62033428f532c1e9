/*
 * Draws batched meshes, either as depth alone seen from the sun or lit and textured, with opaque
 * and transparent batches chosen by separate draw() calls. The constructor builds both programs
 * and loads the generated meshes; addMesh() puts further ones behind them. upload() must come
 * before instanced drawing, which reads its matrices from the shared instance buffer. drawDepth()
 * and draw() set the state and choose batches, and drawBatch() issues the calls, either one for
 * the batch or one for each object.
 */
#include "backends/render/mesh_pass.h"

#include <cstddef>

#include "backends/render/mesh_builder.h"
#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

// The cofactor matrix is the inverse transpose times the determinant, so a mirrored object gets
// its normals reversed; `handedness` turns them back. A scale of (2, 1, 1) gives diag(1, 2, 2),
// which leans normals away from the stretched axis. Their length is not kept, so the fragment
// shader normalises. `* 0.5 + 0.5` takes the shadow position from -1..1 to the map's 0..1; w is
// dropped, so the sun's matrix must be one without perspective.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iWorld;
layout(location = 7) in vec3 aColour;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
out vec3 vShadow;
void main() {
  vec4 world = iWorld * vec4(aPosition, 1.0);
  mat3 m = mat3(iWorld);
  // The cofactor matrix keeps normals right under non-uniform scale at the cost of three crosses.
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float handedness = dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
  vNormal = cofactor * aNormal * handedness;
  vWorld = world.xyz;
  vUv = aUv;
  vColour = aColour;
  // Where the point lies in the sun's depth map, nudged off its surface so it does not shadow itself.
  vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.04, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// Uses locations 0 and 3 for the same data as the lit shader, so the same vertex arrays serve both
// programs.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iWorld;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (iWorld * vec4(aPosition, 1.0)); }
)";

constexpr const char* kDepthFragment = R"(#version 330 core
out vec4 oColour;
void main() { oColour = vec4(1.0); }
)";

// The light arrays hold 8 entries and must match kMaxPointLights. A point light fades with the
// square of the remaining range: at distance 5 of 10 it gives 0.5 * 0.5 = 0.25. Fog from 30 to 200
// is half thick at 115. Surfaces turned away from the sun skip the shadow lookup, as their sun
// term is zero anyway. Unless the tap count is 1, four samples 0.75 texel off centre on both axes
// are averaged, which softens the shadow's edge.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColour;
in vec3 vShadow;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform float uUvScale;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColour[8];
uniform float uPointRange[8];
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform sampler2DShadow uShadowMap;
uniform int uShadowOn;
uniform int uShadowTaps;
uniform float uShadowTexel;
out vec4 oColour;
// 1 where the sun reaches the point, 0 in full shadow; outside the map everything is lit.
float sunlight() {
  if (uShadowOn == 0) return 1.0;
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  if (uShadowTaps == 1) return texture(uShadowMap, p);
  float d = uShadowTexel * 0.75;
  return 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) + texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                 texture(uShadowMap, p + vec3(-d, d, 0.0)) + texture(uShadowMap, p + vec3(d, d, 0.0)));
}
void main() {
  vec4 albedo = uColour * texture(uTexture, vUv * uUvScale) * vec4(vColour, 1.0);
  vec3 colour = albedo.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    float facing = dot(n, -uSunDirection);
    vec3 light = uAmbient + uSunColour * max(facing, 0.0) * (facing > 0.0 ? sunlight() : 1.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 toLight = uPointPosition[i] - vWorld;
      float d = length(toLight);
      float falloff = clamp(1.0 - d / uPointRange[i], 0.0, 1.0);
      light += uPointColour[i] * falloff * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0);
    }
    colour *= light;
  }
  if (uFog == 1) {
    float f = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    colour = mix(colour, uFogColour, f);
  }
  oColour = vec4(colour, albedo.a);
}
)";

constexpr GLuint kWorldAttribute = 3;
// A mat4 attribute occupies four locations, 3 to 6, so the vertex colour comes at 7.
constexpr GLuint kColourAttribute = 7;
constexpr GLint kShadowUnit = 1;

// Works on the bound vertex array and array buffer. The colour is read as three floats, so its
// alpha does not reach the shader.
void vertexLayout(const GlApi& gl) {
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  gl.EnableVertexAttribArray(kColourAttribute);
  gl.VertexAttribPointer(kColourAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(MeshVertex, colour)));
}

// Points the four matrix columns at `firstInstance` in the bound instance buffer.
void instanceLayout(const GlApi& gl, int firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(Mat4));
  // With 64-byte matrices, instance 2 starts at byte 128 and its second column at 144.
  std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Mat4);
  for (GLuint c = 0; c < 4; ++c) {
    gl.EnableVertexAttribArray(kWorldAttribute + c);
    gl.VertexAttribPointer(kWorldAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
    gl.VertexAttribDivisor(kWorldAttribute + c, 1);
  }
}

void setColour3(const GlApi& gl, GLint location, Color c, float intensity) {
  gl.Uniform3f(location, c.r * intensity, c.g * intensity, c.b * intensity);
}

}  // namespace

MeshPass::MeshPass(const GlApi& gl, std::string& error) : gl_(gl) {
  program_ = buildProgram(gl_, "mesh", kVertex, kFragment, error);
  if (!program_) return;
  depthProgram_ = buildProgram(gl_, "shadow depth", kDepthVertex, kDepthFragment, error);
  if (!depthProgram_) {
    // Gives up the first program too, so the pass is not left with one of the two.
    program_.reset();
    return;
  }
  depthViewProjection_ = gl_.GetUniformLocation(depthProgram_.id(), "uViewProjection");
  auto at = [&](const char* name) { return gl_.GetUniformLocation(program_.id(), name); };
  // Matched by position: the names must stay in the order of the struct's fields.
  u_ = {at("uViewProjection"), at("uColour"), at("uTexture"), at("uUvScale"), at("uUnlit"), at("uAmbient"),
        at("uSunDirection"), at("uSunColour"), at("uPointCount"), at("uPointPosition"), at("uPointColour"),
        at("uPointRange"), at("uCameraPosition"), at("uFog"), at("uFogColour"), at("uFogRange"),
        at("uShadowMap"), at("uShadowOn"), at("uShadowMatrix"), at("uShadowTaps"), at("uShadowTexel")};

  // Must exist before the first addMesh(), which records its id in a vertex array.
  instanceBuffer_ = StreamBuffer(gl_);
  // Loading in enumerator order makes a generated mesh's index in meshes_ equal its MeshKind
  // value.
  for (int k = 0; k < kMeshKindCount; ++k) addMesh(buildMesh(static_cast<MeshKind>(k)));
}

// Returns the mesh's index in meshes_ as its MeshKind, so entries must keep their places. Two
// vertex arrays are recorded over the same buffers, one for each drawing path.
MeshKind MeshPass::addMesh(const MeshData& data) {
  GpuMesh& mesh = meshes_.emplace_back();
  mesh.vertices = GlBuffer(gl_);
  mesh.indices = GlBuffer(gl_);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  mesh.instanced = GlVertexArray(gl_);
  mesh.single = GlVertexArray(gl_);

  gl_.BindVertexArray(mesh.instanced.id());
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so the second array has to bind
  // it again.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
  vertexLayout(gl_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  instanceLayout(gl_, 0);

  // The one-call-per-object path feeds the matrix as constant attributes instead.
  gl_.BindVertexArray(mesh.single.id());
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
  // Locations 3 to 6 stay disabled here; a disabled attribute takes the constant value that
  // drawBatch() sets.
  vertexLayout(gl_);
  gl_.BindVertexArray(0);
  return static_cast<MeshKind>(meshes_.size() - 1);
}

// Needs batches that have been through finish(), which is what fills instances().
void MeshPass::upload(const MeshBatches& batches) {
  const auto& matrices = batches.instances();
  if (matrices.empty()) return;
  instanceBuffer_.upload(matrices.data(), matrices.size() * sizeof(Mat4));
}

// Uniform calls write to the program in use, so UseProgram must come first. Light colours are
// multiplied by their intensity here, which saves the shader separate uniforms.
void MeshPass::setFrameUniforms(const FrameState& frame, const SceneLighting& lighting, const PointLightSet& points) {
  gl_.UniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, frame.viewProjection.m);
  gl_.Uniform1i(u_.texture, 0);
  setColour3(gl_, u_.ambient, lighting.ambient, 1);
  Vec3 sun = lighting.sun.direction.normalized();
  // A direction without usable length is replaced by straight down.
  if (sun.sqrLength() < kEpsilon) sun = Vec3{0, -1, 0};
  gl_.Uniform3f(u_.sunDirection, sun.x, sun.y, sun.z);
  setColour3(gl_, u_.sunColour, lighting.sun.colour, lighting.sun.intensity);
  float positions[kMaxPointLights * 3], colours[kMaxPointLights * 3], ranges[kMaxPointLights];
  for (int i = 0; i < points.count(); ++i) {
    const PointLight& p = points[i];
    positions[i * 3] = p.position.x; positions[i * 3 + 1] = p.position.y; positions[i * 3 + 2] = p.position.z;
    colours[i * 3] = p.colour.r * p.intensity; colours[i * 3 + 1] = p.colour.g * p.intensity;
    colours[i * 3 + 2] = p.colour.b * p.intensity;
    // The shader divides by the range, so zero must not get through.
    ranges[i] = std::max(p.range, 1e-3f);
  }
  gl_.Uniform1i(u_.pointCount, points.count());
  // With no lights the arrays above are uninitialised and are not sent.
  if (points.count() > 0) {
    gl_.Uniform3fv(u_.pointPosition, points.count(), positions);
    gl_.Uniform3fv(u_.pointColour, points.count(), colours);
    gl_.Uniform1fv(u_.pointRange, points.count(), ranges);
  }
  Vec3 eye = frame.camera.position;
  gl_.Uniform3f(u_.cameraPosition, eye.x, eye.y, eye.z);
  gl_.Uniform1i(u_.fog, lighting.fog.enabled ? 1 : 0);
  setColour3(gl_, u_.fogColour, lighting.fog.colour, 1);
  gl_.Uniform2f(u_.fogRange, lighting.fog.start, lighting.fog.end);
}

void MeshPass::drawBatch(const MeshBatch& b, const std::vector<Mat4>& matrices, bool instancing, RenderStats& stats) {
  const GpuMesh& mesh = meshes_[static_cast<std::size_t>(b.mesh)];
  if (instancing) {
    gl_.BindVertexArray(mesh.instanced.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    // GL 3.3 draws cannot start at a chosen instance, so the matrix pointers are moved to the
    // batch's first matrix instead.
    instanceLayout(gl_, b.first);
    gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, b.count);
    ++stats.drawCalls;
  } else {
    gl_.BindVertexArray(mesh.single.id());
    for (int i = b.first; i < b.first + b.count; ++i) {
      const float* m = matrices[static_cast<std::size_t>(i)].m;
      for (GLuint col = 0; col < 4; ++col) gl_.VertexAttrib4fv(kWorldAttribute + col, m + col * 4);
      gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
    }
  }
  // A box of 36 indices drawn for 10 objects adds 12 * 10 = 120, whichever path was taken.
  stats.triangles += mesh.indexCount / 3 * b.count;
}

// Leaves the render target, viewport and depth test to the caller. Culling is still off
// afterwards; draw() turns it back on for itself.
void MeshPass::drawDepth(const MeshBatches& batches, const Mat4& sunViewProjection, bool instancing,
                         RenderStats& stats) {
  gl_.UseProgram(depthProgram_.id());
  gl_.UniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, sunViewProjection.m);
  // Both faces cast: thin walls and open models still throw a shadow.
  gl_.Disable(GL_CULL_FACE);
  gl_.Disable(GL_BLEND);
  int triangles = stats.triangles;
  for (const MeshBatch& b : batches.batches()) {
    // Unlit batches are flashes, tracers and markers: they throw no shadow.
    if (b.material.transparent() || b.material.unlit) continue;
    drawBatch(b, batches.instances(), instancing, stats);
  }
  // The triangle count is the picture's; the depth pass only adds calls.
  stats.triangles = triangles;
  gl_.BindVertexArray(0);
}

void MeshPass::draw(const MeshBatches& batches, Blend blend, const FrameState& frame, const SceneLighting& lighting,
                    const PointLightSet& points, const TextureStore& textures, const Shadow& shadow, bool instancing,
                    RenderStats& stats) {
  bool transparent = blend == Blend::Transparent;
  bool any = false;
  // With no batch for this round, GL state and uniforms are left untouched.
  for (const MeshBatch& b : batches.batches()) any |= b.material.transparent() == transparent;
  if (!any) return;

  gl_.UseProgram(program_.id());
  setFrameUniforms(frame, lighting, points);
  gl_.Uniform1i(u_.shadowMap, kShadowUnit);
  gl_.Uniform1i(u_.shadowOn, shadow.texture != 0 ? 1 : 0);
  gl_.UniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, shadow.sunViewProjection.m);
  gl_.Uniform1i(u_.shadowTaps, shadow.taps);
  gl_.Uniform1f(u_.shadowTexel, shadow.texel);
  gl_.ActiveTexture(GL_TEXTURE0 + kShadowUnit);
  gl_.BindTexture(GL_TEXTURE_2D, shadow.texture);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.Enable(GL_CULL_FACE);
  // Transparent surfaces are tested against the stored depth but do not write their own, so one
  // pane cannot hide another drawn after it.
  gl_.DepthMask(transparent ? GL_FALSE : GL_TRUE);
  if (transparent) {
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    gl_.Disable(GL_BLEND);
  }
  // Back to unit 0, or the material textures bound in the loop would replace the shadow map on
  // unit 1.
  gl_.ActiveTexture(GL_TEXTURE0);
  const auto& matrices = batches.instances();
  for (const MeshBatch& b : batches.batches()) {
    if (b.material.transparent() != transparent) continue;
    const Color& c = b.material.colour;
    gl_.Uniform4f(u_.colour, c.r, c.g, c.b, c.a);
    gl_.Uniform1f(u_.uvScale, b.material.uvScale);
    gl_.Uniform1i(u_.unlit, b.material.unlit ? 1 : 0);
    gl_.BindTexture(GL_TEXTURE_2D, textures.glName(b.material.texture));
    gl_.FrontFace(b.mirrored ? GL_CW : GL_CCW);
    drawBatch(b, matrices, instancing, stats);
  }
  gl_.BindVertexArray(0);
  // Depth writes must be on again for whatever draws next, and for a depth clear, which the mask
  // also blocks.
  gl_.DepthMask(GL_TRUE);
  gl_.FrontFace(GL_CCW);
}

}  // namespace ovr::render
