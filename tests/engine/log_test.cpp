// The debug log keeps the newest lines within its bound, and its file is set
// aside once past its size, keeping one older file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/debug_log.h"
#include "engine/log_file.h"

namespace ovr {
namespace {

// Writing three times the bound plus a few lines forces old lines out more than once and ends away
// from a round multiple.
TEST(DebugLog, KeepsTheNewestLinesWithinItsBound) {
  MemoryLog log(false);
  const size_t total = MemoryLog::kKeptLines * 3 + 7;
  for (size_t i = 0; i < total; ++i) log.line("line " + std::to_string(i));
  EXPECT_LE(log.lines().size(), MemoryLog::kKeptLines);
  // The lower bound leaves room for dropping old lines in blocks, up to half at a time, instead of
  // one by one.
  EXPECT_GE(log.lines().size(), MemoryLog::kKeptLines / 2);
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(total - 1));
  // Lines are numbered from 0, so the number dropped is also the number of the oldest line kept.
  EXPECT_EQ(log.lines().front(), "line " + std::to_string(log.dropped())) << "the lines kept run on unbroken";
  EXPECT_EQ(log.dropped() + log.lines().size(), total);
}

TEST(LogFile, IsSetAsideOncePastItsSize) {
  const std::string dir = ::testing::TempDir() + "/log_file_test";
  std::filesystem::remove_all(dir);
  const std::string path = dir + "/overrun/overrun.log";
  {
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, error, 100)) << error;
    // 11 bytes a line, never the same twice running (a repeat is written once).
    for (int i = 0; i < 25; ++i) file.write(i % 2 ? "0123456789" : "9876543210");
  }
  const auto size = [](const std::string& p) { return std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0; };
  EXPECT_EQ(size(path + ".1"), 99u + 11u) << "rotated at the line that passed the size";
  EXPECT_EQ(size(path), 25u * 11u - 2 * 110u);
  EXPECT_FALSE(std::filesystem::exists(path + ".2")) << "one older file is kept";
}

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(LogFile, ALineRepeatedRunningIsWrittenOnceWithItsCount) {
  const std::string dir = ::testing::TempDir() + "/log_file_repeats_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  const std::string path = dir + "/overrun.log";
  {
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, error)) << error;
    file.write("start");
    for (int i = 0; i < 600; ++i) file.write("is banner is show");
    file.write("LevelF1");
    file.write("LevelF1");
    file.write("is banner is show");
    file.write("end");
    for (int i = 0; i < 3; ++i) file.write("end");
  }
  const std::vector<std::string> expected{"start",   "is banner is show", "(the line above 600 times in all)",
                                          "LevelF1", "(the line above 2 times in all)", "is banner is show",
                                          "end",     "(the line above 4 times in all)"};
  EXPECT_EQ(linesOf(path), expected);
  std::filesystem::remove_all(dir);
}

TEST(LogFile, DefaultPathFollowsTheStateFolder) {
  EXPECT_EQ(LogFile::defaultPath("/x/state", "/home/a"), "/x/state/overrun/overrun.log");
  EXPECT_EQ(LogFile::defaultPath(nullptr, "/home/a"), "/home/a/.local/state/overrun/overrun.log");
  // A relative state folder is ignored, and with no home folder to fall back on the path is empty.
  EXPECT_EQ(LogFile::defaultPath("relative", nullptr), "");
}

}  // namespace
}  // namespace ovr
