// scripts/content over a copy of the shipped content: the committed files are
// what the tools make, a hand edit of a generated file fails the check and
// survives it, a plain run mends the folder and removes what no tool makes,
// and a tool that fails leaves the folder as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/overrun_run.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
};

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of scenes/ (the tools with it) in the test's own folder.
fs::path copyOfContent() {
  const fs::path folder = ovr::test::testFile("_scenes");
  fs::remove_all(folder);
  fs::copy(GAME_CONTENT_DIR, folder, fs::copy_options::recursive);
  return folder;
}

ToolRun content(const fs::path& scenes, const std::string& options) {
  const std::string command = "python3 " SOURCE_DIR "/scripts/content --scenes '" + scenes.string() + "' " + options + " 2>&1";
  ToolRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

bool has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(ContentPipeline, TheCommittedFilesAreWhatTheToolsMake) {
  const fs::path scenes = copyOfContent();
  ToolRun r = content(scenes, "--check");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "0 changed, 0 new, 0 stray")) << r.out;
  // A line for each file, models and templates alike.
  EXPECT_TRUE(has(r.out, "content: scenes/Scene3.json: same")) << r.out;
  EXPECT_TRUE(has(r.out, "content: scenes/templates/zombie.json: same")) << r.out;
  EXPECT_TRUE(has(r.out, "content: scenes/meshes/barrel_red.mesh: same")) << r.out;
  EXPECT_FALSE(has(r.out, "index.json")) << "the scene list is written by hand";
}

TEST(ContentPipeline, AHandEditFailsTheCheckAndARunMendsItAndRemovesStrays) {
  const fs::path scenes = copyOfContent();
  const fs::path zombie = scenes / "templates" / "zombie.json";
  const std::string made = read(zombie);
  std::string edited = made;
  edited.insert(edited.find('{') + 1, "\n \"tag\": \"Edited\",");
  std::ofstream(zombie, std::ios::binary) << edited;
  std::ofstream(scenes / "templates" / "leftover.json") << R"({"name": "Leftover"})";

  ToolRun check = content(scenes, "--check");
  EXPECT_EQ(check.status, 1) << check.out;
  EXPECT_TRUE(has(check.out, "content: scenes/templates/zombie.json: changed")) << check.out;
  EXPECT_TRUE(has(check.out, "content: scenes/templates/leftover.json: stray (no tool makes it)")) << check.out;
  EXPECT_TRUE(has(check.out, "1 changed, 0 new, 1 stray")) << check.out;
  EXPECT_EQ(read(zombie), edited) << "the check changes nothing";
  EXPECT_TRUE(fs::exists(scenes / "templates" / "leftover.json"));

  ToolRun mend = content(scenes, "");
  EXPECT_EQ(mend.status, 0) << mend.out;
  EXPECT_EQ(read(zombie), made);
  EXPECT_FALSE(fs::exists(scenes / "templates" / "leftover.json"));
  EXPECT_EQ(content(scenes, "--check").status, 0);
}

TEST(ContentPipeline, AToolThatFailsLeavesTheFolderAsItWas) {
  const fs::path scenes = copyOfContent();
  const fs::path zombie = scenes / "templates" / "zombie.json";
  std::ofstream(zombie, std::ios::app) << "\n";
  const std::string edited = read(zombie);
  std::ofstream(scenes / "tools" / "build_zz_broken.py") << "raise SystemExit('the broken tool')\n";
  ToolRun r = content(scenes, "");
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "scenes/tools/build_zz_broken.py failed")) << r.out;
  EXPECT_TRUE(has(r.out, "the broken tool")) << "the tool's own message: " << r.out;
  EXPECT_EQ(read(zombie), edited);
}

}  // namespace
