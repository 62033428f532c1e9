// Heap allocations the process has made through operator new since it started,
// for the inspector's frame panel; -1 in a build whose allocator is not ours to
// count (the sanitizers bring their own).
#pragma once

namespace ovr {

long long heapAllocations();

}  // namespace ovr
