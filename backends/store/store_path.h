// Where the settings store lives when the game is not told otherwise.
#pragma once

#include <string>

namespace ovr {

// "<xdgDataHome>/overrun/settings.db", or "<home>/.local/share/overrun/
// settings.db" when xdgDataHome is unset, empty or relative (the XDG rules
// say to ignore a relative one). Null pointers stand for unset variables.
// Empty when neither gives an absolute folder: the caller should then run on
// a MemoryStore rather than write next to whatever the working folder is.
std::string defaultStorePath(const char* xdgDataHome, const char* home);

// The same, from the process environment.
std::string defaultStorePath();

}  // namespace ovr
