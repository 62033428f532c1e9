// The debug log of a level run: level 2, once level 1 is stored as won, writes
// "LevelF1" every frame. The lines reach the runner's state and the terminal
// (only when the run asks with --log -) one by one, the log file once with
// their count. (Where the file goes
// by default is LogFile's own test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

size_t count(const std::string& text, const std::string& line) {
  size_t n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelLog, EveryLineReachesTheStateAndTheFileButTheTerminalOnlyWhenAsked) {
  const std::string logFile = testFile("_overrun.log");
  for (bool asked : {false, true}) {
    std::filesystem::remove(logFile);
    const std::string stateFile = testFile("_state.json");
    // Asked: the terminal hears the log; else it goes to the named file only.
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level 2 --state " + stateFile +
                                                    (asked ? " --log -" : " --log " + logFile)},
                             "store int LevelF1 1\nwait 30\n");
    ASSERT_EQ(r.status, 0) << r.out;
    auto log = readState(stateFile)["log"];
    const auto inState = std::count(log.begin(), log.end(), "LevelF1");
    EXPECT_GE(inState, 29) << "a line a frame";
    EXPECT_EQ(count(r.out, "LevelF1\n"), asked ? size_t(inState) : 0u) << r.out;
    if (!asked) {
      // The file writes the repeated line once, and its count when the run ends.
      const std::string text = fileText(logFile);
      EXPECT_EQ(count(text, "LevelF1\n"), 1u) << text;
      EXPECT_EQ(count(text, "LevelF1\n(the line above " + std::to_string(inState) + " times in all)\n"), 1u) << text;
    }
  }
}

}  // namespace
}  // namespace ovr::test
