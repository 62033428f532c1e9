// Vertex and index data of the generated meshes, built on the CPU once at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/render/material.h"
#include "platform/math.h"

namespace ovr::render {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  // Multiplies the material's colour: white on the generated meshes, painted on the models.
  Color colour{1, 1, 1, 1};
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Triangles are wound counter-clockwise as seen from the side their normals face.
MeshData buildMesh(MeshKind kind);

}  // namespace ovr::render
