#include "backends/physics/bullet_heap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstddef>
#include <cstdlib>

namespace ovr::physics {

namespace {

// Sizes up to 64 KiB in steps of 16 bytes up to 1 KiB, then powers of two.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallLimit = 1024;
constexpr int kSmallClasses = static_cast<int>(kSmallLimit / kStep);
constexpr int kLargeClasses = 6;  // 2, 4, ... 64 KiB
constexpr int kClasses = kSmallClasses + kLargeClasses;
constexpr int kUnpooled = kClasses;
// The header keeps the size class; its size keeps the block aligned for anything.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct FreeBlock {
  FreeBlock* next;
};

// Bullet's allocator hook is one per process, so its pool is too; Bullet runs on the main thread only.
std::array<FreeBlock*, kClasses> gFree{};
long long gSystemAllocations = 0;

// One region taken when the pool is installed, from which a size class with an
// empty free list is served before the system heap is asked: a crowd larger
// than any before then costs no allocation in the frame it grows. Its pages
// are touched only as blocks are cut from it, so what is never used costs no memory.
constexpr std::size_t kRegionBytes = std::size_t{32} << 20;
unsigned char* gRegion = nullptr;
std::size_t gRegionUsed = 0;

unsigned char* cutFromRegion(std::size_t bytes) {
  if (!gRegion || kRegionBytes - gRegionUsed < bytes) return nullptr;
  unsigned char* raw = gRegion + gRegionUsed;
  gRegionUsed += bytes;
  return raw;
}

int classOf(std::size_t size) {
  if (size <= kSmallLimit) return size == 0 ? 0 : static_cast<int>((size + kStep - 1) / kStep) - 1;
  std::size_t cap = kSmallLimit * 2;
  for (int c = kSmallClasses; c < kClasses; ++c, cap *= 2)
    if (size <= cap) return c;
  return kUnpooled;
}

std::size_t sizeOfClass(int c) {
  if (c < kSmallClasses) return static_cast<std::size_t>(c + 1) * kStep;
  return kSmallLimit << (c - kSmallClasses + 1);
}

void* allocate(std::size_t size) {
  const int c = classOf(size);
  if (c < kClasses && gFree[static_cast<std::size_t>(c)]) {
    FreeBlock* b = gFree[static_cast<std::size_t>(c)];
    gFree[static_cast<std::size_t>(c)] = b->next;
    return b;
  }
  const std::size_t bytes = kHeader + (c < kClasses ? sizeOfClass(c) : size);
  unsigned char* raw = c < kClasses ? cutFromRegion(bytes) : nullptr;
  if (!raw) {
    ++gSystemAllocations;
    raw = static_cast<unsigned char*>(std::malloc(bytes));
  }
  if (!raw) return nullptr;
  *reinterpret_cast<int*>(raw) = c;
  return raw + kHeader;
}

void release(void* p) {
  if (!p) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
  const int c = *reinterpret_cast<int*>(raw);
  if (c >= kClasses) {
    std::free(raw);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = gFree[static_cast<std::size_t>(c)];
  gFree[static_cast<std::size_t>(c)] = b;
}

}  // namespace

void usePooledBulletHeap() {
  // Every block size is a multiple of the header's, so blocks cut one after another stay aligned.
  if (!gRegion) gRegion = static_cast<unsigned char*>(std::malloc(kRegionBytes));
  btAlignedAllocSetCustom(allocate, release);
}

long long bulletHeapSystemAllocations() { return gSystemAllocations; }

}  // namespace ovr::physics
