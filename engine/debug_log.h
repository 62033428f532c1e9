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
  // Lines longer than a string holds in itself take the memory of kept spare
  // strings, so an advert's event or a fault logged in play allocates nothing
  // until that many long lines have come since the oldest half was last dropped
  // (the dropped half's strings then become spares again).
  static constexpr size_t kSpareLines = 1024, kSpareLineRoom = 96;

  explicit MemoryLog(bool echo = true);
  void line(std::string_view text) override;
  const std::vector<std::string>& lines() const { return lines_; }
  // Lines dropped from the front so far.
  size_t dropped() const { return dropped_; }
  void setEcho(bool echo) { echo_ = echo; }
  void setFile(LogFile* file) { file_ = file; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> spare_;
  size_t dropped_ = 0;
  bool echo_;
  LogFile* file_ = nullptr;
};

}  // namespace ovr
