// The debug log: the newest lines are kept in memory for the runner's state,
// each line also goes to the log file when one is given, and to standard error
// only when asked (--log -); the game writes nothing to the terminal by default.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace ovr {

class LogFile;

class MemoryLog final : public DebugLog {
 public:
  // Past this many lines the oldest half is dropped: a short run keeps every
  // line, a long one the newest, and memory stays bounded. A line of up to 15
  // characters, like the level's line every frame, costs no heap allocation.
  static constexpr size_t kKeptLines = 20000;

  // The whole bound is taken and touched at the start (640 KB of empty lines), so a
  // long session's memory stays where it began instead of creeping up to the bound.
  explicit MemoryLog(bool echo = true) : echo_(echo) {
    lines_.resize(kKeptLines);
    lines_.clear();
  }
  void line(std::string_view text) override;
  const std::vector<std::string>& lines() const { return lines_; }
  // Lines dropped from the front so far.
  size_t dropped() const { return dropped_; }
  void setEcho(bool echo) { echo_ = echo; }
  void setFile(LogFile* file) { file_ = file; }

 private:
  std::vector<std::string> lines_;
  size_t dropped_ = 0;
  bool echo_;
  LogFile* file_ = nullptr;
};

}  // namespace ovr
