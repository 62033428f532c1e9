// The debug log: one text line per call.
#pragma once

#include <string_view>

namespace ovr {

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void line(std::string_view text) = 0;
};

}  // namespace ovr
