#pragma once

#include "app/options.h"

namespace ovr {
// Runs the game without a window; returns the process exit status.
int runHeadless(const AppOptions& options);
}  // namespace ovr
