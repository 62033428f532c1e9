#include "engine/state_dump.h"

#include <fstream>
#include <iostream>

#include "engine/component_state.h"
#include "engine/debug_log.h"
#include "engine/ui/immediate_labels.h"
#include "engine/ui/ui_state.h"
#include "engine/world.h"

namespace ovr {

using nlohmann::json;

// The kind picks the type read through the untyped address, so a wrong kind would misread memory.
// Kinds without a case show as null.
json globalValue(const GlobalInfo& g) {
  switch (g.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(g.address);
    case FieldKind::Int: return *static_cast<const int*>(g.address);
    case FieldKind::Float: return *static_cast<const float*>(g.address);
    case FieldKind::String: return *static_cast<const std::string*>(g.address);
    // Both reference kinds are read through their common base, and are shown by path since a
    // pointer would mean nothing in the output.
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: return referencePath(*static_cast<const RefBase*>(g.address));
    default: return nullptr;
  }
}

json worldState(World& world, const MemoryLog& log, const StateOptions& options) {
  json s;
  s["frame"] = world.time().frameCount;
  s["time"] = world.time().time;
  s["scene"] = world.activeSceneName();
  s["seed"] = world.seed();
  // The screen the user interface laid out against: a window's own size and density.
  const ScreenShape shape = world.input().screenShape();
  s["screen"] = {{"size", {shape.size.x, shape.size.y}}, {"dpi", shape.dpi}};
  if (options.storeCommits) s["storeCommits"] = options.storeCommits();
  json globals = json::object();
  for (const auto& g : world.registry().globals()) globals[g.name] = globalValue(g);
  s["globals"] = globals;
  json store = json::object();
  // The key is named outside the lambda: a structured binding cannot be captured by every compiler we build with.
  for (const auto& [key, value] : world.store().entries()) {
    const std::string& name = key;
    std::visit([&](auto v) { store[name] = v; }, value);
  }
  s["store"] = store;
  json tags = json::object();
  for (const auto& [tag, n] : world.activeTagCounts()) tags[tag] = n;
  s["tags"] = tags;
  if (!options.objectTags.empty()) {
    json objects = json::array();
    std::vector<Object*> found;
    for (const auto& tag : options.objectTags) {
      found.clear();
      world.findAllWithTag(tag, found);
      for (Object* o : found) {
        Vec3 p = o->transform().position();
        Vec3 r = o->transform().eulerAngles();
        objects.push_back({{"path", o->path()}, {"tag", tag}, {"active", o->activeInHierarchy()},
                           {"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}});
      }
    }
    s["objects"] = objects;
  }
  if (!options.componentClasses.empty()) s["components"] = componentState(world, options.componentClasses);
  s["ui"] = uiState(world);
  s["labels"] = labelState(world);
  s["log"] = log.lines();
  return s;
}

bool writeWorldState(World& world, const MemoryLog& log, const StateOptions& options, const std::string& file) {
  // Built in full before the file is opened: dump throws on text that is not valid UTF-8, and an
  // existing file is then not cut short.
  const std::string text = worldState(world, log, options).dump(2) + "\n";
  if (file == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(file);
  // If the file did not open, the insertion does nothing and the result is false.
  return static_cast<bool>(out << text);
}

}  // namespace ovr
