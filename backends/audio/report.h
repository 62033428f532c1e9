// One place where the audio backend turns a problem into a log line.
#pragma once

#include <string_view>

#include "platform/log.h"

namespace ovr::audio {

// Sends "AUDIO: <message>" to `log`, or to stderr when no log is given, so a
// backend used without an engine (tools, tests) still says what went wrong.
void report(DebugLog* log, std::string_view message);

}  // namespace ovr::audio
