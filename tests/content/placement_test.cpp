// Every component class of the game is placed somewhere a player meets it: in
// a shipped scene or in a template that a shipped scene or component spawns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/game_registry.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Classes a player cannot meet in a scene, each with the reason.
const std::map<std::string, std::string> kNotPlaced = {};

// The component classes and the templates an object tree names.
void collect(const json& node, std::set<std::string>& classes, std::set<std::string>& templates) {
  if (node.is_object()) {
    if (auto it = node.find("components"); it != node.end() && it->is_object())
      for (const auto& [name, _] : it->items()) classes.insert(name);
    if (auto it = node.find("template"); it != node.end() && it->is_string()) templates.insert(it->get<std::string>());
    for (const auto& [_, value] : node.items()) collect(value, classes, templates);
  } else if (node.is_array()) {
    for (const json& item : node) collect(item, classes, templates);
  }
}

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// What the shipped scenes place: their own objects and every template they,
// or the templates they spawn, name.
std::set<std::string> placedClasses() {
  const fs::path content = GAME_CONTENT_DIR;
  std::set<std::string> classes, templates, seen;
  const json index = readJson(content / "index.json");
  for (const json& scene : index.at("scenes"))
    collect(readJson(content / (scene.get<std::string>() + ".json")), classes, templates);
  while (templates.size() > seen.size()) {
    for (const std::string& name : std::set<std::string>(templates))
      if (seen.insert(name).second) collect(readJson(content / "templates" / (name + ".json")), classes, templates);
  }
  return classes;
}

std::set<std::string> gameClasses() {
  ovr::Registry all, engine;
  ovr::registerGame(all);
  ovr::registerEngineComponents(engine);
  std::set<std::string> names;
  for (const auto& info : all.classes())
    if (!engine.find(info->name)) names.insert(info->name);
  return names;
}

TEST(Placement, EveryGameComponentIsInAShippedSceneOrTemplate) {
  const std::set<std::string> placed = placedClasses();
  const std::set<std::string> classes = gameClasses();
  ASSERT_GT(classes.size(), 50u) << "the registry lists the game's components";
  std::string missing;
  for (const std::string& name : classes)
    if (!placed.count(name) && !kNotPlaced.count(name)) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "placed in no shipped scene or template:" << missing;
  for (const auto& [name, reason] : kNotPlaced) {
    EXPECT_TRUE(classes.count(name)) << name << " is listed as an exception but is not a registered game component";
    EXPECT_FALSE(placed.count(name)) << name << " is placed now; take it off the exceptions";
  }
}

}  // namespace
