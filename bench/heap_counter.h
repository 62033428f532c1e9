// Counts heap allocations while switched on: operator new (the engine and the
// standard library) and Bullet's own allocator. Include it in one source file
// of a binary only: it replaces the global operator new of that binary.
#pragma once

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace ovr::bench {

inline std::atomic<bool> gCountHeap{false};
inline std::atomic<long long> gHeapAllocations{0};

inline void* countedAlloc(std::size_t size) {
  if (gCountHeap.load(std::memory_order_relaxed)) gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

inline void* countedBulletAlloc(std::size_t size) {
  if (gCountHeap.load(std::memory_order_relaxed)) gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
inline void countedBulletFree(void* p) { std::free(p); }

// Bullet's allocator goes through these from the call on.
inline void countBulletAllocations() { btAlignedAllocSetCustom(countedBulletAlloc, countedBulletFree); }

// Allocations made while it lives.
class HeapCount {
 public:
  HeapCount() : start_(gHeapAllocations.load()) { gCountHeap = true; }
  ~HeapCount() { gCountHeap = false; }
  long long allocations() const { return gHeapAllocations.load() - start_; }

 private:
  long long start_;
};

}  // namespace ovr::bench

void* operator new(std::size_t size) { return ovr::bench::countedAlloc(size); }
void* operator new[](std::size_t size) { return ovr::bench::countedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
