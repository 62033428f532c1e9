#include "app/heap_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/small_block_heap.h"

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
// The browser's memory only ever grows, and it has no address space to reserve.
#if OVR_COUNT_HEAP && !defined(__EMSCRIPTEN__)
#define OVR_SMALL_BLOCKS 1
#else
#define OVR_SMALL_BLOCKS 0
#endif

namespace ovr {
namespace {

std::atomic<long long> allocations{0};

// Made before anything runs (constant-initialised) and never destroyed: blocks are freed while the process exits.
// 1 GiB of address space; only the pages cut into blocks take memory.
constinit SmallBlockHeap smallBlocks{std::size_t{1} << 30};

}  // namespace

long long heapAllocations() { return OVR_COUNT_HEAP ? allocations.load(std::memory_order_relaxed) : -1; }

SmallBlockHeap::Figures smallBlockFigures() {
  return OVR_SMALL_BLOCKS ? smallBlocks.figures() : SmallBlockHeap::Figures{};
}

}  // namespace ovr

#if OVR_COUNT_HEAP
// The one replaced form of each: the library's array, nothrow and sized forms
// come through them. The aligned forms are the library's own, on malloc.
void* operator new(std::size_t size) {
  ovr::allocations.fetch_add(1, std::memory_order_relaxed);
#if OVR_SMALL_BLOCKS
  if (void* p = ovr::smallBlocks.allocate(size)) return p;
#endif
  for (;;) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
#endif
#if OVR_SMALL_BLOCKS
void operator delete(void* p) noexcept {
  if (!ovr::smallBlocks.release(p)) std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif
