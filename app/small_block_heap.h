// The game's own heap for small blocks (objects, components, names, short
// lists): each size has spans of its own, cut from one address range reserved
// at the first allocation, and a freed block goes back on its size's free list
// for the next block of that size. A level built while the last one still
// stands, then the last one freed, leaves whole free lists that the next level
// takes again, in the same pages; the system heap instead placed the new level
// among the blocks that play left between the old one's, and each load spread
// it over more pages. What the game holds is each size's high, and that high
// comes with the highest crowd and the load it meets, not with the time played.
//
// Up to 4 KiB: larger sizes (a particle system's buffer of 9 KiB) fared worse
// in spans of their own than in the system heap, a few blocks to a span.
// Thread-safe (the navigation worker allocates too). A block larger than the
// largest size, or one that no longer fits the range, comes from malloc.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

namespace ovr {

class SmallBlockHeap {
 public:
  static constexpr std::size_t kLargest = 4096;
  static constexpr std::size_t kSpanBytes = std::size_t{64} << 10;

  constexpr explicit SmallBlockHeap(std::size_t rangeBytes) : rangeBytes_(rangeBytes) {}
  SmallBlockHeap(const SmallBlockHeap&) = delete;
  SmallBlockHeap& operator=(const SmallBlockHeap&) = delete;
  // The range is never handed back: its blocks may be freed while the process exits.

  // nullptr when the request is not one of ours (too large, the range full or not to be had).
  void* allocate(std::size_t size);
  // False when the block is not one of ours (it came from malloc).
  bool release(void* p);
  bool owns(const void* p) const;

  // The size a request of `size` is given (`size` itself past the largest).
  static std::size_t roundUp(std::size_t size);

  struct Figures {
    std::size_t inUseBytes = 0;    // blocks handed out and not freed, at their rounded sizes
    std::size_t spanBytes = 0;     // spans given to sizes so far: what the heap has touched at most
    long long fallbacks = 0;       // small requests that went to malloc: the range was full
  };
  Figures figures();

 private:
  static constexpr int kClasses = 28;
  static int classOf(std::size_t size);
  static std::size_t sizeOfClass(int c);
  struct FreeBlock {
    FreeBlock* next;
  };
  bool reserve();

  std::size_t rangeBytes_;
  std::mutex lock_;
  // Set once, under the lock; read without it to tell our blocks from malloc's.
  std::atomic<unsigned char*> base_{nullptr};
  bool tried_ = false;
  std::size_t spansUsed_ = 0;
  unsigned char* classOfSpan_ = nullptr;  // one byte a span, at the range's end
  FreeBlock* free_[kClasses] = {};
  unsigned char* bump_[kClasses] = {};  // the class's current span: next block, and its end
  unsigned char* bumpEnd_[kClasses] = {};
  std::size_t inUse_ = 0;
  long long fallbacks_ = 0;
};

}  // namespace ovr
