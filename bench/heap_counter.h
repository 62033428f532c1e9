// Counts heap allocations while switched on: every malloc, calloc, realloc and
// aligned allocation of the process, so operator new, the C libraries (Detour,
// SQLite, OpenAL) and what Bullet's pool takes from the system all count.
// Include it in one source file of a binary only: it stands in for the C
// library's allocation functions of that binary and hands each call on.
#pragma once

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace ovr::bench {

inline std::atomic<bool> gCountHeap{false};
inline std::atomic<long long> gHeapAllocations{0};

// Called on each counted allocation when set (a bench tracing where they come from).
inline void (*gOnCountedAllocation)() = nullptr;

inline void counted() {
  if (gCountHeap.load(std::memory_order_relaxed)) {
    gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gOnCountedAllocation) gOnCountedAllocation();
  }
}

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

extern "C" {
void* malloc(std::size_t size) {
  ovr::bench::counted();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  ovr::bench::counted();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  ovr::bench::counted();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  ovr::bench::counted();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  ovr::bench::counted();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  ovr::bench::counted();
  *out = __libc_memalign(alignment, size);
  return *out ? 0 : 12;  // ENOMEM
}
}
