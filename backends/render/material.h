// What a drawn mesh looks like, and the generated meshes it can be drawn with.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace ovr::render {

// A texture made by Renderer::createTexture; 0 means "no texture".
using TextureId = std::uint32_t;

// Unit-sized generated meshes, centred on the origin:
// Box 1x1x1; Sphere diameter 1; Capsule and Cylinder diameter 1, height 2 along y;
// Plane 10x10 facing +y; Quad 1x1 in the xy plane facing -z (towards a camera looking along +z).
// Values from kMeshKindCount on name the meshes handed in with Renderer::addMesh (the models).
enum class MeshKind : std::uint16_t { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kMeshKindCount = 6;

struct Material {
  Color colour;
  TextureId texture = 0;
  // How often the texture repeats across the mesh's own 0..1 coordinates.
  float uvScale = 1.0f;
  // Ignores the lights: muzzle flashes, tracers, markers.
  bool unlit = false;

  bool operator==(const Material&) const = default;
  bool transparent() const { return colour.a < 0.999f; }
};

}  // namespace ovr::render
