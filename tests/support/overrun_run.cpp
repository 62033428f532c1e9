#include "tests/support/overrun_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace ovr::test {

nlohmann::json RunResult::state() const {
  size_t at = out.find('{');
  if (at == std::string::npos) {
    ADD_FAILURE() << "the run printed no state:\n" << out;
    return {};
  }
  return nlohmann::json::parse(out.substr(at));
}

// Beside the test executable rather than in the shared temporary folder, so
// two checkouts running the same suites at once never share a store.
static const std::string& testFilesDir() {
  static const std::string dir = [] {
    std::filesystem::path d = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-files";
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir;
}

std::string testFile(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return testFilesDir() + "/" + name + suffix;
}

RunResult runOverrun(const RunOptions& options, const std::string& script) {
  std::string scriptPath = testFile("_script.txt");
  std::ofstream(scriptPath) << script;
  std::string store = testFile("_store.db");
  if (options.freshStore) {
    for (const char* extra : {"", "-wal", "-shm"}) std::remove((store + extra).c_str());
  }
  // OVERRUN_RUNNER plays the same suites on another build of the game (scripts/run-web).
  // The debug log's file goes to the test's own folder, not the user's.
  const char* runner = std::getenv("OVERRUN_RUNNER");
  return runCommand("XDG_STATE_HOME=" + ::testing::TempDir() + "/state " +
                    std::string(runner && *runner ? runner : OVERRUN_EXE) + " --headless --content " + options.content +
                    " --store " + store + " --script " + scriptPath + " " + options.args);
}

RunResult runCommand(const std::string& command) {
  RunResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

nlohmann::json readState(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    ADD_FAILURE() << "no state was written to " << file;
    return {};
  }
  return nlohmann::json::parse(in);
}

}  // namespace ovr::test
