// Each test program's own temporary folder: where the tests' fixed file names land.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

namespace fs = std::filesystem;

std::string withoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

TEST(OwnTestFolder, TempDirTmpdirAndTemporaryPathAreOneFreshFolder) {
  const std::string dir = withoutSlash(::testing::TempDir());
  EXPECT_NE(dir, "/tmp");
  EXPECT_TRUE(fs::is_directory(dir)) << dir;
  EXPECT_EQ(fs::path(dir).filename().string().rfind("overrun-test-", 0), 0u) << dir;
  EXPECT_EQ(withoutSlash(fs::temp_directory_path().string()), dir);
  ASSERT_NE(std::getenv("TMPDIR"), nullptr);
  EXPECT_EQ(withoutSlash(std::getenv("TMPDIR")), dir);
}

// Run only as a child of the test below: prints the folder it was given and leaves a file in it.
TEST(OwnTestFolder, Probe) {
  if (std::getenv("OVERRUN_FOLDER_PROBE") == nullptr) GTEST_SKIP() << "run by TwoProgramsAtOnce";
  std::ofstream(::testing::TempDir() + "/store.db") << "x";
  std::printf("probe folder: %s\n", withoutSlash(::testing::TempDir()).c_str());
}

TEST(OwnTestFolder, TwoProgramsAtOnceGetTwoFoldersAndBothAreRemoved) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  // As ctest starts them: no folder inherited from a parent test program.
  const std::string one = "env -u OVERRUN_TEST_FOLDER_PID OVERRUN_FOLDER_PROBE=1 " + self +
                          " --gtest_filter=OwnTestFolder.Probe";
  ovr::test::RunResult r = ovr::test::runCommand("(" + one + " & " + one + " & wait)");
  std::set<std::string> folders;
  std::regex line("probe folder: (\\S+)");
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), line); it != std::sregex_iterator(); ++it)
    folders.insert((*it)[1].str());
  ASSERT_EQ(folders.size(), 2u) << r.out;
  for (const std::string& f : folders) {
    EXPECT_NE(f, withoutSlash(::testing::TempDir())) << "a child shared its parent's folder";
    EXPECT_FALSE(fs::exists(f)) << f << " was left behind";
  }
}

TEST(OwnTestFolder, AProgramStartedByATestStaysInItsFolder) {
  ovr::test::RunResult r = ovr::test::runCommand("printf '%s' \"$TMPDIR\"");
  EXPECT_EQ(withoutSlash(r.out), withoutSlash(::testing::TempDir()));
}

}  // namespace
