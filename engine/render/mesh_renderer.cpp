#include <array>
#include <string>

#include "engine/render/model_library.h"
#include "engine/render/render_error.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace ovr {
namespace {

// The index is cast straight to MeshShape, so the order must match that enum; kTextureNames stands
// in the same relation to SurfaceTexture.
constexpr std::array<std::string_view, 6> kShapeNames = {"box", "sphere", "capsule", "cylinder", "plane", "quad"};
constexpr std::array<std::string_view, 3> kTextureNames = {"none", "checker", "noise"};

template <size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void MeshRenderer::onAlive() {
  setMesh(mesh);
  int t = indexOf(kTextureNames, texture);
  if (t < 0)
    reportRenderError(*this, "MeshRenderer", "texture", "unknown texture '" + texture + "' (none, checker or noise)");
  else
    surface_ = static_cast<SurfaceTexture>(t);
}

std::string MeshRenderer::unknownNames() const {
  const ModelLibrary* models = engine().service<ModelLibrary>();
  // Without the library (a world that draws nothing) only the built-in shapes can be told apart.
  if (indexOf(kShapeNames, mesh) < 0 && models && models->find(mesh) < 0)
    return "mesh: unknown mesh '" + mesh.substr(0, 80) + "' (box, sphere, capsule, cylinder, plane, quad or a model of scenes/meshes)";
  if (indexOf(kTextureNames, texture) < 0) return "texture: unknown texture '" + texture.substr(0, 80) + "' (none, checker or noise)";
  return {};
}

void MeshRenderer::setMesh(const std::string& name) {
  int s = indexOf(kShapeNames, name);
  if (s >= 0) {
    mesh = name;
    shape_ = static_cast<MeshShape>(s);
    return;
  }
  const ModelLibrary* models = engine().service<ModelLibrary>();
  // With no model library provided, every name that is not a built-in shape counts as unknown.
  int m = models ? models->find(name) : -1;
  if (m < 0) {
    reportRenderError(*this, "MeshRenderer", "mesh",
                      "unknown mesh '" + std::string(name) +
                          "' (box, sphere, capsule, cylinder, plane, quad or a model of scenes/meshes)");
    // Leaves mesh, shape_ and model_ as they were, so a failed change at run time keeps the
    // previous mesh.
    return;
  }
  mesh = name;
  shape_ = MeshShape::Model;
  model_ = m;
}

}  // namespace ovr
