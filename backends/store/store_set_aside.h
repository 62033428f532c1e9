// Moves a file that is not a settings store out of the way, never over
// another file, so nothing the player had is lost silently.
#pragma once

#include <string>

namespace ovr {

// Renames path to the first free "<path>.corrupt-N" (N = 1, 2, ...), and its
// "-wal" and "-shm" companions, when present, to "<path>.corrupt-N-wal" and
// "-shm". A name is free only when none of the three exists. Returns the new
// name, or an empty string with the reason in *error.
std::string setStoreFileAside(const std::string& path, std::string* error);

}  // namespace ovr
