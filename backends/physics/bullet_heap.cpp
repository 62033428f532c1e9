#include "backends/physics/bullet_heap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>

#include "backends/heap/size_class_heap.h"

namespace ovr::physics {

namespace {

// Bullet's allocator hook is one per process, so its heap is too. Classes up
// to 64 KiB (16 bytes << 12), from one 32 MB region: a crowd larger than any
// before costs no allocation in the frame it grows.
SizeClassHeap& heap() {
  // Bullet may free blocks while the process exits: the heap is never destroyed.
  static SizeClassHeap* kept = new SizeClassHeap(13, std::size_t{32} << 20);
  return *kept;
}

void* allocate(std::size_t size) { return heap().allocate(size); }
void release(void* p) { heap().release(p); }

}  // namespace

void usePooledBulletHeap() {
  heap();
  btAlignedAllocSetCustom(allocate, release);
}

long long bulletHeapSystemAllocations() { return heap().systemAllocations(); }

}  // namespace ovr::physics
