// Draws the frame's mesh batches: one instanced call per (mesh, material), or one call per
// object when instancing is off. Per-instance world matrices stream through one buffer.
#pragma once

#include <array>
#include <string>

#include "backends/render/frame_state.h"
#include "backends/render/gl_objects.h"
#include "backends/render/mesh_batches.h"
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
  // Draws the batches of one kind; `batches` must be finished.
  void draw(const MeshBatches& batches, Blend blend, const FrameState& frame, const SceneLighting& lighting,
            const PointLightSet& points, const TextureStore& textures, bool instancing, RenderStats& stats);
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
  };

  void setFrameUniforms(const FrameState& frame, const SceneLighting& lighting, const PointLightSet& points);

  const GlApi& gl_;
  GlProgram program_;
  Uniforms u_{};
  std::array<GpuMesh, kMeshKindCount> meshes_;
  StreamBuffer instanceBuffer_;
};

}  // namespace ovr::render
