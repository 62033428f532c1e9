#include "app/small_block_heap.h"

#include <sys/mman.h>

#include <bit>
#include <cstdint>

namespace ovr {

// Sizes of 16 to 128 bytes in steps of 16, then four to each doubling up to
// 4 KiB (160, 192, 224, 256, 320, ...): a block is at most a quarter larger than asked.
int SmallBlockHeap::classOf(std::size_t size) {
  if (size <= 128) return size == 0 ? 0 : static_cast<int>((size + 15) / 16) - 1;
  // The doubling above 128 that holds the size: 128 << g < size <= 256 << g.
  const int g = std::bit_width((size - 1) / 128) - 1;
  const std::size_t low = std::size_t{128} << g, step = std::size_t{32} << g;
  return 8 + 4 * g + static_cast<int>((size - low + step - 1) / step) - 1;
}

std::size_t SmallBlockHeap::sizeOfClass(int c) {
  if (c < 8) return std::size_t{16} * static_cast<std::size_t>(c + 1);
  const int g = (c - 8) / 4, k = (c - 8) % 4;
  return (std::size_t{128} << g) + static_cast<std::size_t>(k + 1) * (std::size_t{32} << g);
}

std::size_t SmallBlockHeap::roundUp(std::size_t size) {
  return size <= kLargest ? sizeOfClass(classOf(size)) : size;
}

bool SmallBlockHeap::reserve() {
  tried_ = true;
  // One byte a span, in the first span.
  if (rangeBytes_ / kSpanBytes > kSpanBytes) return false;
  // Address space only: a page costs memory once a block is cut from it.
  void* at = mmap(nullptr, rangeBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (at == MAP_FAILED) return false;
  classOfSpan_ = static_cast<unsigned char*>(at);
  spansUsed_ = 1;
  base_.store(classOfSpan_, std::memory_order_release);
  return true;
}

void* SmallBlockHeap::allocate(std::size_t size) {
  if (size > kLargest) return nullptr;
  const int c = classOf(size);
  const std::size_t bytes = sizeOfClass(c);
  std::lock_guard<std::mutex> hold(lock_);
  if (FreeBlock* b = free_[c]) {
    free_[c] = b->next;
    inUse_ += bytes;
    return b;
  }
  if (static_cast<std::size_t>(bumpEnd_[c] - bump_[c]) < bytes) {
    if (!base_.load(std::memory_order_relaxed) && (tried_ || !reserve())) return nullptr;
    if (spansUsed_ >= rangeBytes_ / kSpanBytes) {
      ++fallbacks_;
      return nullptr;
    }
    // The rest of the class's last span (less than one block) stays unused.
    classOfSpan_[spansUsed_] = static_cast<unsigned char>(c);
    bump_[c] = classOfSpan_ + spansUsed_ * kSpanBytes;
    bumpEnd_[c] = bump_[c] + kSpanBytes;
    ++spansUsed_;
  }
  void* p = bump_[c];
  bump_[c] += bytes;
  inUse_ += bytes;
  return p;
}

bool SmallBlockHeap::owns(const void* p) const {
  // A block freed on a thread got its range's address from the thread that took it.
  unsigned char* base = base_.load(std::memory_order_acquire);
  const auto at = reinterpret_cast<std::uintptr_t>(p), from = reinterpret_cast<std::uintptr_t>(base);
  return base && at >= from + kSpanBytes && at < from + rangeBytes_;
}

bool SmallBlockHeap::release(void* p) {
  if (!p || !owns(p)) return false;
  const std::size_t span =
      static_cast<std::size_t>(static_cast<unsigned char*>(p) - base_.load(std::memory_order_relaxed)) / kSpanBytes;
  std::lock_guard<std::mutex> hold(lock_);
  const int c = classOfSpan_[span];
  auto* b = static_cast<FreeBlock*>(p);
  b->next = free_[c];
  free_[c] = b;
  inUse_ -= sizeOfClass(c);
  return true;
}

SmallBlockHeap::Figures SmallBlockHeap::figures() {
  std::lock_guard<std::mutex> hold(lock_);
  return {inUse_, spansUsed_ > 0 ? (spansUsed_ - 1) * kSpanBytes : 0, fallbacks_};
}

}  // namespace ovr
