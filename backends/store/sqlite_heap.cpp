#include "backends/store/sqlite_heap.h"

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ovr {
namespace {

// Powers of two from 16 bytes to 64 KiB: a database page and its header fit the largest.
constexpr int kClasses = 13;
constexpr std::size_t kSmallest = 16;
constexpr int kUnpooled = kClasses;
// Before each block: its class and, for an unpooled one, its size. Its size keeps the block aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;
struct Header {
  int sizeClass;
  int size;  // unpooled blocks only
};
static_assert(sizeof(Header) <= kHeader);

// Enough for the page cache (about 2 MB of pages, each in an 8 KiB block) and
// the statements' memory; its pages are touched only as blocks are cut from it.
constexpr std::size_t kRegionBytes = std::size_t{16} << 20;

struct FreeBlock {
  FreeBlock* next;
};

// SQLite's allocator is one per process, and any thread may call it.
struct Pool {
  std::mutex lock;
  std::array<FreeBlock*, kClasses> free{};
  unsigned char* region = nullptr;
  std::size_t used = 0;
  long long systemAllocations = 0;
};
Pool gPool;

int classOf(std::size_t size) {
  std::size_t cap = kSmallest;
  for (int c = 0; c < kClasses; ++c, cap *= 2)
    if (size <= cap) return c;
  return kUnpooled;
}

std::size_t sizeOfClass(int c) { return kSmallest << c; }

Header& headerOf(void* p) { return *reinterpret_cast<Header*>(static_cast<unsigned char*>(p) - kHeader); }

void* allocate(int size) {
  if (size <= 0) return nullptr;
  const int c = classOf(static_cast<std::size_t>(size));
  unsigned char* raw = nullptr;
  {
    std::lock_guard<std::mutex> hold(gPool.lock);
    if (c < kClasses && gPool.free[static_cast<std::size_t>(c)]) {
      FreeBlock* b = gPool.free[static_cast<std::size_t>(c)];
      gPool.free[static_cast<std::size_t>(c)] = b->next;
      return b;
    }
    const std::size_t bytes = kHeader + sizeOfClass(c < kClasses ? c : 0);
    if (c < kClasses && gPool.region && kRegionBytes - gPool.used >= bytes) {
      raw = gPool.region + gPool.used;
      gPool.used += bytes;
    } else {
      ++gPool.systemAllocations;
    }
  }
  if (!raw) raw = static_cast<unsigned char*>(std::malloc(kHeader + static_cast<std::size_t>(size)));
  if (!raw) return nullptr;
  *reinterpret_cast<Header*>(raw) = {c, size};
  return raw + kHeader;
}

void release(void* p) {
  if (!p) return;
  const Header h = headerOf(p);
  if (h.sizeClass >= kClasses) {
    std::free(static_cast<unsigned char*>(p) - kHeader);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  std::lock_guard<std::mutex> hold(gPool.lock);
  b->next = gPool.free[static_cast<std::size_t>(h.sizeClass)];
  gPool.free[static_cast<std::size_t>(h.sizeClass)] = b;
}

int usableSize(void* p) {
  if (!p) return 0;
  const Header h = headerOf(p);
  return h.sizeClass >= kClasses ? h.size : static_cast<int>(sizeOfClass(h.sizeClass));
}

void* reallocate(void* p, int size) {
  if (!p) return allocate(size);
  const int had = usableSize(p);
  // What still fits is kept where it is.
  if (size <= had) return p;
  void* grown = allocate(size);
  if (!grown) return nullptr;
  std::memcpy(grown, p, static_cast<std::size_t>(had < size ? had : size));
  release(p);
  return grown;
}

int roundUp(int size) {
  const int c = classOf(static_cast<std::size_t>(size));
  return c < kClasses ? static_cast<int>(sizeOfClass(c)) : size;
}

int start(void*) { return SQLITE_OK; }
void stop(void*) {}

}  // namespace

bool usePooledSqliteHeap() {
  static const sqlite3_mem_methods methods{allocate, release, reallocate, usableSize, roundUp, start, stop, nullptr};
  {
    std::lock_guard<std::mutex> hold(gPool.lock);
    if (!gPool.region) gPool.region = static_cast<unsigned char*>(std::malloc(kRegionBytes));
  }
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

long long sqliteHeapSystemAllocations() {
  std::lock_guard<std::mutex> hold(gPool.lock);
  return gPool.systemAllocations;
}

}  // namespace ovr
