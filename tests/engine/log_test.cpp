// The debug log keeps the newest lines within its bound, and its file is set
// aside once past its size, keeping one older file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    // The inner scope destroys the LogFile before the sizes are measured.
    LogFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, error, 100)) << error;
    for (int i = 0; i < 25; ++i) file.write("0123456789");  // 11 bytes a line
  }
  const auto size = [](const std::string& p) { return std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0; };
  // Nine lines make 99 bytes, still under 100, and the tenth brings the file to 110 and sets it
  // aside.
  EXPECT_EQ(size(path + ".1"), 99u + 11u) << "rotated at the line that passed the size";
  // 275 bytes are written in all. Two rotations take 110 each, the second replacing the first's
  // file, and five lines, 55 bytes, remain.
  EXPECT_EQ(size(path), 25u * 11u - 2 * 110u);
  EXPECT_FALSE(std::filesystem::exists(path + ".2")) << "one older file is kept";
}

TEST(LogFile, DefaultPathFollowsTheStateFolder) {
  EXPECT_EQ(LogFile::defaultPath("/x/state", "/home/a"), "/x/state/overrun/overrun.log");
  EXPECT_EQ(LogFile::defaultPath(nullptr, "/home/a"), "/home/a/.local/state/overrun/overrun.log");
  // A relative state folder is ignored, and with no home folder to fall back on the path is empty.
  EXPECT_EQ(LogFile::defaultPath("relative", nullptr), "");
}

}  // namespace
}  // namespace ovr
