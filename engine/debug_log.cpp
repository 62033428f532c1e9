#include "engine/debug_log.h"

#include <cstdio>

#include "engine/log_file.h"

namespace ovr {

MemoryLog::MemoryLog(bool echo) : echo_(echo) {
  lines_.resize(kKeptLines);
  lines_.clear();
  spare_.resize(kSpareLines);
  for (std::string& s : spare_) s.reserve(kSpareLineRoom);
}

void MemoryLog::line(std::string_view text) {
  if (lines_.size() >= kKeptLines) {
    // Moved down within the same buffer: nothing is allocated, and the dropped
    // lines' memory goes back to the spares.
    const size_t half = kKeptLines / 2;
    for (size_t i = 0; i < half && spare_.size() < kSpareLines; ++i)
      if (lines_[i].capacity() >= kSpareLineRoom) spare_.push_back(std::move(lines_[i]));
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(half));
    dropped_ += half;
  }
  if (text.size() > std::string().capacity() && !spare_.empty() && text.size() <= spare_.back().capacity()) {
    lines_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    lines_.back().assign(text);
  } else {
    lines_.emplace_back(text);
  }
  if (file_) file_->write(text);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace ovr
