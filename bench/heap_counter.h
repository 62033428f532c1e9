// Counts heap allocations while switched on: operator new (the engine and the
// standard library) and the blocks Bullet's pool takes from the system heap.
// Include it in one source file of a binary only: it replaces the global
// operator new of that binary. Its main() calls physics::usePooledBulletHeap() first.
#pragma once

#include "backends/physics/bullet_heap.h"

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

// Allocations made while it lives.
class HeapCount {
 public:
  HeapCount() : start_(gHeapAllocations.load()), bulletStart_(physics::bulletHeapSystemAllocations()) {
    gCountHeap = true;
  }
  ~HeapCount() { gCountHeap = false; }
  long long allocations() const {
    return gHeapAllocations.load() - start_ + physics::bulletHeapSystemAllocations() - bulletStart_;
  }

 private:
  long long start_, bulletStart_;
};

}  // namespace ovr::bench

void* operator new(std::size_t size) { return ovr::bench::countedAlloc(size); }
void* operator new[](std::size_t size) { return ovr::bench::countedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
