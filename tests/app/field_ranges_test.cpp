// Every numeric field a scene can set carries the values it takes, beside it in
// the registry: the loader refuses the rest, naming the file, object, component
// and field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/registry.h"

namespace ovr {
namespace {

bool numeric(FieldKind kind) {
  return kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::Vec2 || kind == FieldKind::Vec3 ||
         kind == FieldKind::Color;
}

TEST(FieldRanges, EveryNumericFieldOfEveryClassHasItsRange) {
  Registry registry;
  registerGame(registry);
  std::vector<std::string> without;
  size_t checked = 0;
  for (const auto& info : registry.classes())
    for (const FieldInfo& f : info->fields) {
      if (!numeric(f.kind)) continue;
      ++checked;
      if (!f.range.set) without.push_back(info->name + "." + f.name);
    }
  EXPECT_GT(checked, 100u) << "the game's classes are registered";
  std::string list;
  for (const std::string& name : without) list += "  " + name + "\n";
  EXPECT_TRUE(without.empty()) << without.size() << " numeric fields have no range:\n" << list;
}

}  // namespace
}  // namespace ovr
