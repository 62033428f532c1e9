#include "engine/debug_log.h"

#include <cstdio>

#include "engine/log_file.h"

namespace ovr {

void MemoryLog::line(std::string_view text) {
  if (lines_.size() >= kKeptLines) {
    // Moved down within the same buffer: nothing is allocated.
    const size_t half = kKeptLines / 2;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(half));
    dropped_ += half;
  }
  lines_.emplace_back(text);
  if (file_) file_->write(text);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace ovr
