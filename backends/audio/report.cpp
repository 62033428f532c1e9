/*
 * Prefixes a message and writes it as one line to the given log, or to stderr.
 */
#include "backends/audio/report.h"

#include <cstdio>
#include <string>

namespace ovr::audio {

void report(DebugLog* log, std::string_view message) {
  std::string line = "AUDIO: ";
  line += message;
  if (log != nullptr) {
    log->line(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace ovr::audio
