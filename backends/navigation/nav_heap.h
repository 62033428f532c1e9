// Recast's and Detour's heap, kept on free lists by size in a region of its
// own: rebuilding the navigation mesh when a level's walls change, and the
// crowd made for the new mesh, reuse the blocks the last build gave back, so
// the rebuild asks the system for no memory.
//
// Install it first thing in main(), before Recast or Detour allocate anything:
// a block taken from the system heap before could not be given back through it.
#pragma once

namespace ovr::nav {

void usePooledNavigationHeap();
// Blocks the pool has taken from the system heap so far (beyond its region).
long long navigationHeapSystemAllocations();

}  // namespace ovr::nav
