// Replaces the global operator new for this test executable only. Kept in its
// own file so the compiler never inlines the pair into callers.
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocationCount{0};
}

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ovr::audio::test {

long allocationsSoFar() { return allocationCount.load(); }

}  // namespace ovr::audio::test
