/*
 * Lists model names once and hands out their positions as model numbers.
 */
#include "engine/render/model_library.h"

#include <algorithm>
#include <system_error>

#include "backends/render/mesh_file.h"

namespace ovr {

void ModelLibrary::open(const std::filesystem::path& folder) {
  folder_ = folder;
  names_.clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".mesh") names_.push_back(entry.path().stem().string());
  // find searches by halves and needs this order. Opening a folder again can renumber the models,
  // so numbers from before must not be kept.
  std::sort(names_.begin(), names_.end());
}

int ModelLibrary::find(std::string_view name) const {
  auto it = std::lower_bound(names_.begin(), names_.end(), name);
  if (it == names_.end() || *it != name) return -1;
  return static_cast<int>(it - names_.begin());
}

bool ModelLibrary::read(int index, render::MeshData& mesh, std::string& error) const {
  // The index must come from find or lie below size(), since name() does not check it.
  return render::loadMeshFile((folder_ / (name(index) + ".mesh")).string(), mesh, error);
}

}  // namespace ovr
