#include "app/heap_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define OVR_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(OVR_SANITIZED)
#define OVR_COUNT_HEAP 0
#else
#define OVR_COUNT_HEAP 1
#endif

namespace ovr {
namespace {

std::atomic<long long> allocations{0};

}  // namespace

long long heapAllocations() { return OVR_COUNT_HEAP ? allocations.load(std::memory_order_relaxed) : -1; }

}  // namespace ovr

#if OVR_COUNT_HEAP
// The one replaced form: the library's array and nothrow forms come through it,
// and its operator delete frees what malloc gave.
void* operator new(std::size_t size) {
  ovr::allocations.fetch_add(1, std::memory_order_relaxed);
  for (;;) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
#endif
