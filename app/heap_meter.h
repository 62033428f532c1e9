// Heap allocations the process has made through operator new since it started,
// for the inspector's frame panel; -1 in a build whose allocator is not ours to
// count (the sanitizers bring their own). Every operator new and delete of
// the game goes through the small-block heap.
#pragma once

#include "app/small_block_heap.h"

namespace ovr {

long long heapAllocations();

// What the game's heap for small blocks holds (all zero in a build that keeps the library's allocator).
SmallBlockHeap::Figures smallBlockFigures();

}  // namespace ovr
