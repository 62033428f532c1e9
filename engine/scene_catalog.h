// The fixed list of scenes the game knows and the templates beside them.
// Only names from these lists ever become file paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr {

class SceneCatalog {
 public:
  // Reads <contentDir>/index.json ({"first": NAME, "scenes": [NAME...],
  // "layersThatNeverCollide": [[A, B]...]}) and
  // lists <contentDir>/templates/*.json. Throws std::runtime_error naming the file.
  explicit SceneCatalog(std::filesystem::path contentDir);
  SceneCatalog() = default;

  const std::string& firstScene() const { return first_; }
  const std::vector<std::string>& sceneNames() const { return scenes_; }
  bool hasScene(std::string_view name) const;
  bool hasTemplate(std::string_view name) const;
  std::optional<std::filesystem::path> scenePath(std::string_view name) const;
  std::optional<std::filesystem::path> templatePath(std::string_view name) const;
  const std::filesystem::path& contentDir() const { return dir_; }
  // Pairs of physics layers (0..31) whose colliders pass through each other.
  const std::vector<std::pair<int, int>>& layersThatNeverCollide() const { return separateLayers_; }

  // Tests add scenes that live elsewhere.
  void addScene(std::string name, std::filesystem::path file);

 private:
  std::filesystem::path dir_;
  std::string first_;
  std::vector<std::string> scenes_;
  std::vector<std::filesystem::path> sceneFiles_;
  std::vector<std::string> templates_;
  std::vector<std::pair<int, int>> separateLayers_;
};

}  // namespace ovr
