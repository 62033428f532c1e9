// The game's own models: every scenes/meshes/NAME.mesh (see backends/render/mesh_file.h
// for the format), known by NAME. Names are listed when the folder is opened, so a scene
// naming an unknown model is told at once, headless too; the files are read only when a
// renderer wants them.
//
//   models.open(contentScenes / "meshes");
//   world.provideService(models);          // MeshRenderer checks its "mesh" names here
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backends/render/mesh_builder.h"
#include "platform/log.h"

namespace ovr {

class ModelLibrary {
 public:
  // A missing folder leaves the library empty.
  void open(const std::filesystem::path& folder);
  // The model's number, or -1 when there is none by that name.
  int find(std::string_view name) const;
  int size() const { return static_cast<int>(names_.size()); }
  const std::string& name(int index) const { return names_[static_cast<std::size_t>(index)]; }
  // Reads the model's file; false with `error` naming the file and line at fault.
  bool read(int index, render::MeshData& mesh, std::string& error) const;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> names_;  // sorted
};

}  // namespace ovr
