#include "engine/scene_catalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/bounded_json.h"
#include "platform/file_text.h"

namespace ovr {
namespace {

bool plainName(std::string_view name) {
  // Dots and slashes are refused, so a name such as ../x cannot lead out of the folder.
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

SceneCatalog::SceneCatalog(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {
  auto indexPath = dir_ / "index.json";
  std::optional<std::string> text = readFileText(indexPath);
  if (!text) throw std::runtime_error(indexPath.string() + ": cannot open the scene index");
  nlohmann::json j;
  std::string error;
  if (!parseBoundedJson(*text, &j, &error)) throw std::runtime_error(indexPath.string() + ": " + error);
  if (!j.is_object()) throw std::runtime_error(indexPath.string() + ": the index must be an object with 'scenes'");
  if (!j.contains("scenes") || !j["scenes"].is_array())
    throw std::runtime_error(indexPath.string() + ": 'scenes' must be a list of scene names");
  for (const auto& s : j["scenes"]) {
    if (!s.is_string() || !plainName(s.get<std::string>()))
      throw std::runtime_error(indexPath.string() + ": scene names are plain names, not " + describeJson(s));
    addScene(s.get<std::string>(), dir_ / (s.get<std::string>() + ".json"));
  }
  if (j.contains("first") && !j["first"].is_string())
    throw std::runtime_error(indexPath.string() + ": 'first' must be a scene name");
  first_ = j.value("first", scenes_.empty() ? std::string() : scenes_.front());
  if (!hasScene(first_))
    throw std::runtime_error(indexPath.string() + ": first scene '" + briefText(first_) + "' is not listed");
  for (const auto& pair : j.value("layersThatNeverCollide", nlohmann::json::array())) {
    auto layer = [&](const nlohmann::json& v) {
      if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 31)
        throw std::runtime_error(indexPath.string() + ": 'layersThatNeverCollide' holds pairs of layers 0..31, not " +
                                 describeJson(pair));
      return v.get<int>();
    };
    if (!pair.is_array() || pair.size() != 2) layer(nullptr);
    separateLayers_.emplace_back(layer(pair[0]), layer(pair[1]));
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "templates", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::string stem = entry.path().stem().string();
    if (plainName(stem)) templates_.push_back(stem);
  }
  std::sort(templates_.begin(), templates_.end());
}

void SceneCatalog::addScene(std::string name, std::filesystem::path file) {
  // Both lists grow together: scenePath uses the index of a name in one to read the other.
  scenes_.push_back(std::move(name));
  sceneFiles_.push_back(std::move(file));
}

bool SceneCatalog::hasScene(std::string_view name) const {
  return std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
}
bool SceneCatalog::hasTemplate(std::string_view name) const {
  return std::binary_search(templates_.begin(), templates_.end(), name);
}

std::optional<std::filesystem::path> SceneCatalog::scenePath(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i] == name) return sceneFiles_[i];
  return std::nullopt;
}
std::optional<std::filesystem::path> SceneCatalog::templatePath(std::string_view name) const {
  if (!hasTemplate(name)) return std::nullopt;
  return dir_ / "templates" / (std::string(name) + ".json");
}

}  // namespace ovr
