/*
 * Checks how the settings file's path is derived from the two environment values, and that a store
 * opens at such a path when its folders do not exist yet. The path function takes the values as
 * arguments, so the table runs without touching the process environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backends/store/sqlite_store.h"
#include "backends/store/store_path.h"
#include "test_folder.h"

namespace ovr {
namespace {

TEST(StorePath, FromTheEnvironment) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::string expected;
  };
  // An absolute first value wins. An empty or relative one counts as unset, and without an
  // absolute home either, the result is empty.
  const Case cases[] = {
      {"/data", "/home/u", "/data/overrun/settings.db"},
      {"/data/", "/home/u", "/data/overrun/settings.db"},
      {nullptr, "/home/u", "/home/u/.local/share/overrun/settings.db"},
      {"", "/home/u", "/home/u/.local/share/overrun/settings.db"},
      {"relative/data", "/home/u", "/home/u/.local/share/overrun/settings.db"},
      {nullptr, "/", "/.local/share/overrun/settings.db"},
      {nullptr, nullptr, ""},
      {"", "relative-home", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defaultStorePath(c.xdgDataHome, c.home), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

TEST(StorePath, OpenMakesMissingFolders) {
  testing::TestFolder folder;
  const std::string path = defaultStorePath(folder.file("data").c_str(), nullptr);
  std::string error;
  EXPECT_NE(SqliteStore::open(path, &error), nullptr) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.file("data/overrun/settings.db")));
}

}  // namespace
}  // namespace ovr
