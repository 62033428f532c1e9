// Scene files made to break the loader: nesting beyond any real scene, values
// of megabytes in the wrong place, and many objects. Each gives a short clear
// error (or loads in time proportional to its size) instead of a crash.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "engine/scene_loader.h"
#include "tests/engine/test_components.h"

namespace ovr::test {
namespace {

std::string repeat(const std::string& part, int times) {
  std::string out;
  out.reserve(part.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// Builds the scene text; returns the error it gives, or "" when it loads.
std::string loadError(TestWorld& t, const std::string& text) {
  try {
    buildSceneObjects(*t.world, parseSceneText(text, "scenes/Hostile.json"), "scenes/Hostile.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

struct HostileCase {
  const char* name;
  std::string text;
  std::string message;  // the start of the error
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileScene : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileScene, GivesAShortErrorAndLeavesNothingBehind) {
  TestWorld t;
  const std::string error = loadError(t, GetParam().text);
  EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error.substr(0, 300);
  EXPECT_LT(error.size(), 400u) << "the message quotes no unbounded value";
  EXPECT_EQ(t.world->objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScene,
    ::testing::Values(
        HostileCase{"ChildrenNested20000Deep",
                    R"({"objects": [)" + repeat(R"({"name": "n", "children": [)", 20000) + repeat("]}", 20000) + "]}",
                    "scenes/Hostile.json: nesting deeper than 100 levels (line 1)"},
        HostileCase{"ArrayNested100000DeepForAVector",
                    R"({"objects": [{"name": "A", "components": {"Linker": {"offset": )" + repeat("[", 100000) +
                        repeat("]", 100000) + "}}}]}",
                    "scenes/Hostile.json: nesting deeper than 100 levels (line 1)"},
        HostileCase{"MegabyteListForAVector",
                    R"({"objects": [{"name": "A", "components": {"Linker": {"offset": [)" + repeat("1, ", 300000) +
                        "1]}}}]}",
                    "scenes/Hostile.json: A: Linker: offset: 'value' must be [x, y, z], got [1, 1, 1, 1"},
        HostileCase{"MegabyteFieldName",
                    R"({"objects": [{"name": "A", "components": {"Linker": {")" + repeat("x", 1 << 20) + R"(": 1}}}]})",
                    "scenes/Hostile.json: A: Linker: unknown field '" + repeat("x", 80) + "...'"},
        HostileCase{"MegabyteObjectName",
                    R"({"objects": [{"name": ")" + repeat("y", 1 << 20) + R"(", "layer": 40}]})",
                    "scenes/Hostile.json: " + repeat("y", 80) + "..."},
        HostileCase{"NumberBeyondDouble", R"({"objects": [{"name": "A", "components": {"Linker": {"speed": 1e400}}}]})",
                    "scenes/Hostile.json: number overflow parsing '1e400'"}),
    [](const auto& p) { return std::string(p.param.name); });

// The cap is a hundred levels: the hundredth still parses, the hundred-and-first is refused.
TEST(BoundedJson, NestingOfAHundredParsesAndOfAHundredAndOneIsRefused) {
  struct Case {
    int depth;
    bool parses;
  };
  for (const Case c : {Case{99, true}, Case{100, true}, Case{101, false}, Case{102, false}}) {
    nlohmann::json out;
    std::string error;
    const bool parsed = parseBoundedJson(repeat("[", c.depth) + repeat("]", c.depth), &out, &error);
    EXPECT_EQ(parsed, c.parses) << c.depth << " levels: " << error;
    if (!c.parses) {
      EXPECT_EQ(error, "nesting deeper than 100 levels (line 1)");
    }
  }
}

TEST(HostileScene, DeepButBoundedNestingStillLoads) {
  TestWorld t;
  const int depth = 30;
  EXPECT_EQ(loadError(t, R"({"objects": [)" + repeat(R"({"name": "n", "children": [)", depth) + repeat("]}", depth) + "]}"),
            "");
}

}  // namespace
}  // namespace ovr::test
