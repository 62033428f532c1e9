// The game's libraries that allocate in play take their memory from heaps of
// our own, so a frame that frees and takes the same sizes again asks the
// system for nothing. Call it first thing in main(), before any of them
// allocates: a block taken from the system heap before could not go back through them.
#pragma once

namespace ovr {

void usePooledHeaps();

}  // namespace ovr
