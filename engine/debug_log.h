// The debug log: every line is kept for the runner's state and echoed to stderr.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace ovr {

class MemoryLog final : public DebugLog {
 public:
  explicit MemoryLog(bool echo = true) : echo_(echo) {}
  void line(std::string_view text) override;
  const std::vector<std::string>& lines() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_;
};

}  // namespace ovr
