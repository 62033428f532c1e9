// Draws the frame's mesh batches: one instanced call per (mesh, material), or one call per
// object when instancing is off. Per-instance world matrices stream through one buffer.
#pragma once

#include <string>
#include <vector>

#include "backends/render/frame_state.h"
#include "backends/render/gl_objects.h"
#include "backends/render/mesh_batches.h"
#include "backends/render/mesh_builder.h"
#include "backends/render/render_stats.h"
#include "backends/render/stream_buffer.h"
#include "backends/render/texture_store.h"

namespace ovr::render {

class MeshPass {
 public:
  // Fills `error` and leaves valid() false when the program does not build.
  MeshPass(const GlApi& gl, std::string& error);
  bool valid() const { return static_cast<bool>(program_); }

  enum class Blend { Opaque, Transparent };
  // Shadows the draw reads: the sun's depth texture (0: none) and its view-projection.
  struct Shadow {
    GLuint texture = 0;
    Mat4 sunViewProjection;
    int taps = 1;
    float texel = 0;
  };
  // Draws the batches of one kind; `batches` must be finished.
  void draw(const MeshBatches& batches, Blend blend, const FrameState& frame, const SceneLighting& lighting,
            const PointLightSet& points, const TextureStore& textures, const Shadow& shadow, bool instancing,
            RenderStats& stats);
  // Depth only, from the sun, of every opaque batch (into the bound shadow map).
  void drawDepth(const MeshBatches& batches, const Mat4& sunViewProjection, bool instancing, RenderStats& stats);
  // A mesh of the game's own (a model); returns the kind to draw it by.
  MeshKind addMesh(const MeshData& data);
  int meshCount() const { return static_cast<int>(meshes_.size()); }
  // Uploads all instance matrices of the frame once, before the draws.
  void upload(const MeshBatches& batches);

 private:
  struct GpuMesh {
    GlVertexArray instanced;
    GlVertexArray single;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
  };
  struct Uniforms {
    GLint viewProjection, colour, texture, uvScale, unlit, ambient, sunDirection, sunColour;
    GLint pointCount, pointPosition, pointColour, pointRange, cameraPosition, fog, fogColour, fogRange;
    GLint shadowMap, shadowOn, shadowMatrix, shadowTaps, shadowTexel;
  };
  // Issues the draw calls of one batch, instanced or one per object.
  void drawBatch(const MeshBatch& b, const std::vector<Mat4>& matrices, bool instancing, RenderStats& stats);

  void setFrameUniforms(const FrameState& frame, const SceneLighting& lighting, const PointLightSet& points);

  const GlApi& gl_;
  GlProgram program_;
  GlProgram depthProgram_;
  GLint depthViewProjection_ = -1;
  Uniforms u_{};
  std::vector<GpuMesh> meshes_;
  StreamBuffer instanceBuffer_;
};

}  // namespace ovr::render
