// Plain `overrun` where no window can open: the level-1 demo played headless, and what happened.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace ovr {

// Plays the shipped demo script (demo_level1.txt: through the menu into level 1, fire held)
// on a store of its own in a fresh temporary folder, so the player's progress is left alone,
// and writes a summary of the final state to `out`. Returns the process exit status.
int playDemoWithoutDisplay(const AppOptions& options, std::ostream& out);

}  // namespace ovr
