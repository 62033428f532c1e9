// Scene and template files: JSON objects with names, tags, layers, active
// flags, transforms, children and components whose fields are set by name.
// Errors name the file, the object path and the field:
//   scenes/Scene3.json: Canvas/Fire: buttenFier: unknown field 'FireButen'
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ovr {

class World;
class Object;
class Component;
struct FieldInfo;

// Reads and parses a file; throws std::runtime_error naming it.
nlohmann::json readSceneFile(const std::filesystem::path& file);
// Parses the text of a scene or template file called `file`, within the
// bounds of engine/bounded_json.h; throws std::runtime_error naming it.
nlohmann::json parseSceneText(std::string_view text, const std::string& file);
// Builds the objects of a scene document, detached from the world; throws
// std::runtime_error (having destroyed what it built) on the first error.
std::vector<Object*> buildSceneObjects(World& world, const nlohmann::json& doc, const std::string& file);
// Sets one registered field of a live component from a value as a scene file
// writes it, through the scene file's checks and the class's own rules;
// references name objects of the world by path. A refused value leaves the
// field as it was; the fault names `where` (the object's path), the class and
// the field. Returns the fault, or "" when the value was taken.
std::string setLiveField(World& world, Component& component, const FieldInfo& field, const nlohmann::json& value,
                         const std::string& where);
// A template file holds one root object.
Object& loadTemplateFile(World& world, const std::filesystem::path& file);

}  // namespace ovr
