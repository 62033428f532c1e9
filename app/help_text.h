// What `overrun --help` prints after the usage lines (the manual page overrun.6 is made from it).
#pragma once

namespace ovr {
const char* helpText();
}  // namespace ovr
