#include "backends/navigation/nav_heap.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include "backends/heap/size_class_heap.h"

namespace ovr::nav {
namespace {

// Classes up to 32 MiB (a large level's heightfield), in a 64 MiB region:
// a build's scratch and the mesh it keeps, twice over, with room to spare.
SizeClassHeap& heap() {
  // Meshes may be freed while the process exits: the heap is never destroyed.
  static SizeClassHeap* kept = new SizeClassHeap(22, std::size_t{64} << 20);
  return *kept;
}

void* allocateRecast(size_t size, rcAllocHint) { return heap().allocate(size); }
void* allocateDetour(size_t size, dtAllocHint) { return heap().allocate(size); }
void release(void* p) { heap().release(p); }

}  // namespace

void usePooledNavigationHeap() {
  heap();
  rcAllocSetCustom(allocateRecast, release);
  dtAllocSetCustom(allocateDetour, release);
}

long long navigationHeapSystemAllocations() { return heap().systemAllocations(); }

}  // namespace ovr::nav
