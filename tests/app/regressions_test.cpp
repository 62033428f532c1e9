// Every input that once broke a reader (tests/fuzz/regressions/NAME/) played
// through the runner of the ordinary build: a scene, script or input file of
// them is refused with exit status 2 and a reason, a store of them opens with
// the rest of its progress. The sanitizer build replays the same folders
// through the fuzzers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/overrun_run.h"

namespace {

using ovr::test::RunResult;

const std::string kRegressions = std::string(SOURCE_DIR) + "/tests/fuzz/regressions/";

std::vector<std::filesystem::path> inputsOf(const std::string& reader) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(kRegressions + reader)) files.push_back(e.path());
  EXPECT_FALSE(files.empty()) << reader;
  return files;
}

TEST(Regressions, EverySceneIsRefusedWithAReason) {
  for (const auto& file : inputsOf("scene")) {
    SCOPED_TRACE(file.string());
    const std::string dir = ovr::test::testFile("_content");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/templates");
    std::ofstream(dir + "/index.json") << R"({"first": "bad", "scenes": ["bad"]})";
    std::filesystem::copy_file(file, dir + "/bad.json");
    RunResult r = ovr::test::runOverrun({dir, ""}, "wait 1\n");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(dir + "/bad.json: "), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
  }
}

TEST(Regressions, EveryScriptStopsAtItsBadLine) {
  const char* scenes[] = {"Scene3", "Town", "Flight"};
  for (const auto& file : inputsOf("script")) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fuzzer's first byte picks the scene; for the runner it is a word of its own line.
    const std::string scene = scenes[static_cast<unsigned char>(script[0]) % 3];
    script.erase(0, 1);
    RunResult r = ovr::test::runOverrun({GAME_CONTENT_DIR, "--scene " + scene + " --level 1"}, script);
    EXPECT_EQ(r.status, 2) << r.out.substr(0, 500);
    EXPECT_NE(r.out.find("_script.txt:"), std::string::npos) << r.out.substr(0, 500);
  }
}

TEST(Regressions, EveryInputSettingsFileIsRefused) {
  for (const auto& file : inputsOf("input_config")) {
    SCOPED_TRACE(file.string());
    RunResult r = ovr::test::runOverrun({GAME_CONTENT_DIR, "--input-config " + file.string()}, "wait 1\n");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("overrun: --input-config: " + file.string() + ": "), std::string::npos) << r.out;
  }
}

TEST(Regressions, EveryStoreOpensWithTheRestOfItsProgress) {
  for (const auto& file : inputsOf("store_open")) {
    SCOPED_TRACE(file.string());
    const std::string store = ovr::test::testFile("_store.db");
    for (const char* extra : {"", "-wal", "-shm", ".corrupt-1"}) std::filesystem::remove(store + extra);
    std::filesystem::copy_file(file, store);
    RunResult r = ovr::test::runOverrun({GAME_CONTENT_DIR, "--scene Scene --state -", false}, "wait 2\n");
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 500);
    EXPECT_EQ(r.state()["store"]["LevelF1"], 1);
    EXPECT_FALSE(std::filesystem::exists(store + ".corrupt-1")) << "one row sets no file aside";
  }
}

}  // namespace
