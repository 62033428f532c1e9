#include "engine/debug_log.h"

#include <cstdio>

namespace ovr {

void MemoryLog::line(std::string_view text) {
  lines_.emplace_back(text);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace ovr
