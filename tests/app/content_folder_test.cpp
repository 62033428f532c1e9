// Where a run looks for its content, in order, and what it says when a folder
// asked for by name holds none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/content_folder.h"
#include "tests/support/overrun_run.h"

namespace ovr {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> hows(const std::vector<ContentFolder::Place>& places) {
  std::vector<std::string> out;
  for (const auto& p : places) out.push_back(p.how + " " + p.scenes.string());
  return out;
}

TEST(ContentFolder, IsLookedForByOptionEnvironmentInstallThenBuildTree) {
  const fs::path inBuild = fs::path(BUILD_DIR) / "app/overrun";
  EXPECT_EQ(hows(ContentFolder::places("mine", "theirs", inBuild)),
            (std::vector<std::string>{"--content mine", "$OVERRUN_CONTENT theirs",
                                      "installed " + (fs::path(BUILD_DIR) / "share/overrun").string(),
                                      "build tree " + (fs::path(SOURCE_DIR) / "scenes").string()}));
  // An executable outside the build tree never reads the source tree; an empty variable counts as unset.
  EXPECT_EQ(hows(ContentFolder::places("", "", "/opt/game/bin/overrun")),
            std::vector<std::string>{"installed /opt/game/share/overrun"});
  // Where the executable's path cannot be read, the build's own folders are all there is.
  EXPECT_EQ(hows(ContentFolder::places("", nullptr, "")),
            std::vector<std::string>{"build tree " + (fs::path(SOURCE_DIR) / "scenes").string()});
}

TEST(ContentFolder, SettingsComeFromTheFirstPlaceThatHasThemAndTheScenesFromTheFirstWithAnIndex) {
  const fs::path scenes = test::testFile("_scenes"), settings = test::testFile("_settings");
  fs::create_directories(scenes);
  fs::create_directories(settings / "config");
  std::ofstream(scenes / "index.json") << "{}";
  std::ofstream(settings / "config/input.json") << "{}";
  ContentFolder content({{scenes, scenes, "--content"}, {settings, settings, "installed"}});
  EXPECT_EQ(content.scenes().scenes, scenes);
  EXPECT_EQ(content.file("config/input.json"), settings / "config/input.json");
  EXPECT_EQ(content.file("config/ads.json"), scenes / "config/ads.json") << "missing everywhere: the scenes' own";
}

struct NamedFolder {
  const char* name;
  std::string environment;  // "" : none
  std::string option;
  std::string message;
};
void PrintTo(const NamedFolder& c, std::ostream* os) { *os << c.name; }

class ContentAskedFor : public ::testing::TestWithParam<NamedFolder> {};

// A folder named on purpose is played or the run stops: never another folder in its place.
TEST_P(ContentAskedFor, WithoutAnIndexStopsTheRunWithOneLineAndStatusOne) {
  const NamedFolder& c = GetParam();
  std::string env = c.environment.empty() ? "env -u OVERRUN_CONTENT " : "env OVERRUN_CONTENT=" + c.environment + " ";
  test::RunResult r = test::runCommand(env + OVERRUN_EXE + " --headless --frames 1 --store " +
                                       test::testFile("_store.db") + c.option);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_EQ(r.out, "overrun: no game content (a folder with index.json); tried " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ContentAskedFor,
    ::testing::Values(NamedFolder{"Option", "", " --content /nonexistent/scenes", "/nonexistent/scenes (--content)"},
                      NamedFolder{"Environment", "/nonexistent/env", "", "/nonexistent/env ($OVERRUN_CONTENT)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ContentFolder, TheVersionNamesTheFolderInUse) {
  test::RunResult r = test::runCommand(std::string("env OVERRUN_CONTENT=") + TEST_CONTENT_DIR + " " + OVERRUN_EXE +
                                       " --version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "overrun " + std::string(OVERRUN_VERSION) + "\ncontent: " + TEST_CONTENT_DIR +
                       " ($OVERRUN_CONTENT)\n");
}

}  // namespace
}  // namespace ovr
