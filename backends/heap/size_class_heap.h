// A heap for a C library that lets its allocator be replaced: blocks are kept
// on free lists by size (powers of two), cut from one region taken when the
// heap is made, so a library that frees and takes the same sizes again (a
// database write, a navigation-mesh rebuild) asks the system for no memory
// once it has run once. A block larger than the largest class, or one that no
// longer fits the region, comes from the system heap and goes back to it.
// The region's pages are touched only as blocks are cut from it. A heap made
// with a release size hands the pages of each freed block of that size or
// more back to the system (a navigation bake's scratch, megabytes for a moment):
// the address stays the heap's, and the block is touched again when taken.
//
// Header only, so each backend that uses it still builds on its own.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace ovr {

class SizeClassHeap {
 public:
  // Classes of 16 bytes << 0 .. 16 bytes << (classes - 1); freed blocks of
  // `releaseFrom` bytes or more give their pages back (0: none do).
  SizeClassHeap(int classes, std::size_t regionBytes, std::size_t releaseFrom = 0)
      : classes_(classes), regionBytes_(regionBytes), releaseFrom_(releaseFrom),
        free_(static_cast<std::size_t>(classes), nullptr),
        region_(static_cast<unsigned char*>(std::malloc(regionBytes))) {}
  SizeClassHeap(const SizeClassHeap&) = delete;
  SizeClassHeap& operator=(const SizeClassHeap&) = delete;
  // The region is never handed back: blocks of it may outlive the heap's owner at exit.

  void* allocate(std::size_t size) {
    const int c = classOf(size);
    unsigned char* raw = nullptr;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (c < classes_ && free_[static_cast<std::size_t>(c)]) {
        FreeBlock* b = free_[static_cast<std::size_t>(c)];
        free_[static_cast<std::size_t>(c)] = b->next;
        return b;
      }
      const std::size_t bytes = c < classes_ ? kHeader + sizeOfClass(c) : 0;
      if (c < classes_ && region_ && regionBytes_ - used_ >= bytes) {
        raw = region_ + used_;
        used_ += bytes;
      } else {
        ++systemAllocations_;
      }
    }
    // A block of a class taken from the system once the region is used up
    // holds its whole class, not just this request: it joins the class's
    // free list when released, and the next request of the class may be larger.
    if (!raw) raw = static_cast<unsigned char*>(std::malloc(kHeader + (c < classes_ ? sizeOfClass(c) : size)));
    if (!raw) return nullptr;
    // A block of a class keeps its class; one larger than every class, its size.
    *reinterpret_cast<Header*>(raw) = {c < classes_ ? c : -1, size};
    return raw + kHeader;
  }

  void release(void* p) {
    if (!p) return;
    const Header h = headerOf(p);
    if (h.sizeClass < 0) {
      std::free(static_cast<unsigned char*>(p) - kHeader);
      return;
    }
    if (releaseFrom_ && sizeOfClass(h.sizeClass) >= releaseFrom_) releasePages(p, sizeOfClass(h.sizeClass));
    auto* b = static_cast<FreeBlock*>(p);
    std::lock_guard<std::mutex> hold(lock_);
    b->next = free_[static_cast<std::size_t>(h.sizeClass)];
    free_[static_cast<std::size_t>(h.sizeClass)] = b;
  }

  // What the block can hold.
  std::size_t usableSize(void* p) const {
    if (!p) return 0;
    const Header h = headerOf(p);
    return h.sizeClass < 0 ? h.size : sizeOfClass(h.sizeClass);
  }

  void* reallocate(void* p, std::size_t size) {
    if (!p) return allocate(size);
    const std::size_t had = usableSize(p);
    if (size <= had) return p;  // what still fits stays where it is
    void* grown = allocate(size);
    if (!grown) return nullptr;
    std::memcpy(grown, p, had);
    release(p);
    return grown;
  }

  // The size a request of `size` is given.
  std::size_t roundUp(std::size_t size) const {
    const int c = classOf(size);
    return c < classes_ ? sizeOfClass(c) : size;
  }

  // The bytes before each block that say where it came from.
  static constexpr std::size_t headerBytes() { return kHeader; }

  // Blocks taken from the system heap so far.
  long long systemAllocations() {
    std::lock_guard<std::mutex> hold(lock_);
    return systemAllocations_;
  }

 private:
  static constexpr std::size_t kSmallest = 16;
  // Before each block; its size keeps every block aligned for anything.
  static constexpr std::size_t kHeader = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;
  struct Header {
    int sizeClass;     // -1: from the system heap
    std::size_t size;  // the request, for a block from the system heap
  };
  static_assert(sizeof(Header) <= kHeader);
  struct FreeBlock {
    FreeBlock* next;
  };

  // The whole pages past the free list's link; the header before the block stays.
  static void releasePages(void* p, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(p) + sizeof(FreeBlock) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }

  int classOf(std::size_t size) const {
    std::size_t cap = kSmallest;
    for (int c = 0; c < classes_; ++c, cap *= 2)
      if (size <= cap) return c;
    return classes_;
  }
  static std::size_t sizeOfClass(int c) { return kSmallest << c; }
  static const Header& headerOf(void* p) {
    return *reinterpret_cast<const Header*>(static_cast<unsigned char*>(p) - kHeader);
  }

  const int classes_;
  const std::size_t regionBytes_;
  const std::size_t releaseFrom_;
  std::mutex lock_;
  std::vector<FreeBlock*> free_;
  unsigned char* region_;
  std::size_t used_ = 0;
  long long systemAllocations_ = 0;
};

}  // namespace ovr
