// The runner's view of chosen component classes: every active, enabled
// component of each class, in the order they came alive, with its object's
// path and pose and the values of its registered fields and readings.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ovr {

class Registry;
class RefBase;
class World;
struct FieldInfo;

// The first of `classes` that the registry does not know, or null.
const std::string* unknownComponentClass(const Registry& registry, const std::vector<std::string>& classes);

nlohmann::json componentState(World& world, const std::vector<std::string>& classes);

// A field's value as the state shows it: numbers, bools and strings as they
// are, vectors and colours as arrays, references as the referenced object's
// path (null when unset or gone), lists as arrays of those.
nlohmann::json fieldValue(const FieldInfo& field, void* address);
nlohmann::json referencePath(const RefBase& reference);

}  // namespace ovr
