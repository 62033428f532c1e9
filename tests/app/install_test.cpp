// The game installed like a player's copy: `cmake --install` into a folder of
// the test's own, outside the build tree (so the installed executable never
// reads the source tree), played from yet another folder to the win of level 1;
// the desktop files it lays out; and a copy whose content is gone.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/overrun_run.h"
#include "tests/support/x_server.h"

namespace {

namespace fs = std::filesystem;
using ovr::test::RunResult;
using ovr::test::runCommand;

class Installed : public ::testing::Test {
 protected:
  // One install for the suite: it copies the scenes and the executable.
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/overrun-install-XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = new fs::path(pattern);
    // As the README installs it: stripped.
    installed_ = runCommand(std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR + " --strip --prefix " +
                            prefix().string());
  }
  static void TearDownTestSuite() {
    if (root_) fs::remove_all(*root_);
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(root_, nullptr) << "no temporary folder";
    ASSERT_EQ(installed_.status, 0) << installed_.out;
  }
  static fs::path prefix() { return *root_ / "prefix"; }
  // Runs the installed executable from a folder of its own, away from the build and the prefix.
  static RunResult play(const std::string& args) {
    fs::path away = *root_ / "elsewhere";
    fs::create_directories(away);
    return runCommand("cd " + away.string() + " && env -u OVERRUN_CONTENT " + (prefix() / "bin/overrun").string() +
                      " " + args);
  }
  static fs::path* root_;
  static RunResult installed_;
};

fs::path* Installed::root_ = nullptr;
RunResult Installed::installed_;

TEST_F(Installed, PlaysTheHeadlessDemoToTheWinOfLevelOneFromAnotherFolder) {
  RunResult version = play("--version");
  ASSERT_EQ(version.status, 0) << version.out;
  EXPECT_EQ(version.out, "overrun " + std::string(OVERRUN_VERSION) + "\ncontent: " +
                             (prefix() / "share/overrun").string() + " (installed)\n");

  const fs::path share = prefix() / "share/overrun";
  RunResult run = play("--headless --store store.db --script " + (share / "demo_level1.txt").string() + " --state -");
  ASSERT_EQ(run.status, 0) << run.out;
  auto state = run.state();
  EXPECT_EQ(state["scene"], "Scene3");
  EXPECT_EQ(state["store"]["LevelF1"], 1) << "level 1 was won and level 2 unlocked";
  EXPECT_GE(state["globals"]["Scoar.m_Score"].get<int>(), state["globals"]["Scoar.Scoer"].get<int>());
  // The shipped settings came from the installed config/, so nothing fell back to a built-in copy.
  for (const auto& line : state["log"]) {
    EXPECT_EQ(line.get<std::string>().rfind("input:", 0), std::string::npos) << line;
    EXPECT_EQ(line.get<std::string>().rfind("ads:", 0), std::string::npos) << line;
  }
}

TEST_F(Installed, LaysOutTheDesktopEntryIconsAndMetainfo) {
  const fs::path share = prefix() / "share";
  const fs::path desktop = share / "applications/overrun.desktop";
  const fs::path metainfo = share / "metainfo/org.overrun.Overrun.metainfo.xml";
  EXPECT_TRUE(fs::is_regular_file(desktop));
  EXPECT_TRUE(fs::is_regular_file(metainfo));
  for (int size : {48, 64, 128, 256, 512}) {
    const std::string edge = std::to_string(size);
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor" / (edge + "x" + edge) / "apps/overrun.png")) << size;
  }
  if (ovr::test::onPath("desktop-file-validate")) {
    RunResult r = runCommand("desktop-file-validate " + desktop.string());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");
  }
  if (ovr::test::onPath("appstreamcli")) {
    RunResult r = runCommand("appstreamcli validate --no-net " + metainfo.string());
    EXPECT_EQ(r.status, 0) << r.out;
  }
}

TEST_F(Installed, PlainOverrunWithoutADisplayPlaysTheDemoAndLeavesThePlayersStoreAlone) {
  const fs::path data = *root_ / "player-data";
  // Neither a display nor the player's own data folder: one of the test's.
  RunResult run = runCommand("cd " + (*root_).string() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u OVERRUN_CONTENT XDG_DATA_HOME=" +
                   data.string() + " " + (prefix() / "bin/overrun").string());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("overrun: no display; playing level 1 headless"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("what happened:\n  scene: \"Scene3\"\n  kill target: 15\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n  stored LevelF1 (level 2 unlocked): 1\n"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(data / "overrun")) << "the demo wrote into the player's store";
}

TEST_F(Installed, TheExecutableIsStrippedAndTheManualPageSaysItsOptions) {
  RunResult sections = runCommand("readelf -S " + (prefix() / "bin/overrun").string());
  ASSERT_EQ(sections.status, 0) << sections.out;
  EXPECT_EQ(sections.out.find(".debug_info"), std::string::npos) << "installed with its debugging information";
  EXPECT_EQ(sections.out.find(".symtab"), std::string::npos) << "installed with its symbol table";
  const fs::path man = prefix() / "share/man/man6/overrun.6.gz";
  if (!ovr::test::onPath("help2man")) GTEST_SKIP() << "no help2man (scripts/setup installs it): no manual page";
  RunResult page = runCommand("gzip -dc " + man.string());
  ASSERT_EQ(page.status, 0) << page.out;
  EXPECT_NE(page.out.find(".TH OVERRUN \"6\""), std::string::npos) << page.out;
  for (const char* option : {"\\-\\-headless", "\\-\\-script", "\\-\\-store", "\\-\\-content"})
    EXPECT_NE(page.out.find(option), std::string::npos) << option << " is not in the manual page";
}

TEST_F(Installed, WithoutItsContentStopsWithOneLineNamingTheFoldersTried) {
  const fs::path share = prefix() / "share/overrun", aside = prefix() / "share/overrun.aside";
  fs::rename(share, aside);
  RunResult run = play("--headless --store store.db");
  fs::rename(aside, share);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "overrun: no game content (a folder with index.json); tried " + share.string() +
                         " (installed)\n");
}

}  // namespace
