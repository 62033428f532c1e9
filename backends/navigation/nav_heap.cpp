#include "backends/navigation/nav_heap.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <mutex>

#include "backends/heap/size_class_heap.h"

namespace ovr::nav {
namespace {

// Classes up to 32 MiB (a large level's heightfield), in a 64 MiB region:
// a build's scratch and the mesh it keeps, twice over, with room to spare.
// A freed block of 8 KiB or more gives its pages back: a bake's scratch is
// megabytes for a moment, and a rebuild in play, on walls not seen at the load,
// would otherwise leave the largest it ever needed resident for the session
// (with 64 KiB, the blocks between still grew the soak's memory by 0.3 MB).
SizeClassHeap& heap() {
  // Meshes may be freed while the process exits: the heap is never destroyed.
  static SizeClassHeap* kept = new SizeClassHeap(22, std::size_t{64} << 20, std::size_t{8} << 10);
  return *kept;
}

// The mesh is baked again on a worker thread while the crowd walks the old
// one, so the free lists are shared between two threads.
std::mutex& heapLock() {
  static std::mutex* kept = new std::mutex;
  return *kept;
}

void* allocate(size_t size) {
  std::lock_guard lock(heapLock());
  return heap().allocate(size);
}
void* allocateRecast(size_t size, rcAllocHint) { return allocate(size); }
void* allocateDetour(size_t size, dtAllocHint) { return allocate(size); }
void release(void* p) {
  std::lock_guard lock(heapLock());
  heap().release(p);
}

}  // namespace

void* navHeapAllocate(std::size_t bytes) { return allocate(bytes); }
void navHeapRelease(void* p) { release(p); }

void usePooledNavigationHeap() {
  heap();
  heapLock();
  rcAllocSetCustom(allocateRecast, release);
  dtAllocSetCustom(allocateDetour, release);
}

long long navigationHeapSystemAllocations() {
  std::lock_guard lock(heapLock());
  return heap().systemAllocations();
}

}  // namespace ovr::nav
