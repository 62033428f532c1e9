#include "backends/store/sqlite_heap.h"

#include <sqlite3.h>

#include "backends/heap/size_class_heap.h"

namespace ovr {
namespace {

// Classes up to 256 KiB: a page with its header fits a small one, and the
// page cache's first bulk of pages one of the largest. 16 MB holds the page
// cache (about 2 MB of pages) and the statements' memory many times over.
SizeClassHeap& heap() {
  // SQLite may free blocks while the process exits: the heap is never destroyed.
  static SizeClassHeap* kept = new SizeClassHeap(15, std::size_t{16} << 20);
  return *kept;
}

void* allocate(int size) { return size > 0 ? heap().allocate(static_cast<std::size_t>(size)) : nullptr; }
void release(void* p) { heap().release(p); }
void* reallocate(void* p, int size) { return heap().reallocate(p, static_cast<std::size_t>(size)); }
int usableSize(void* p) { return static_cast<int>(heap().usableSize(p)); }
int roundUp(int size) { return static_cast<int>(heap().roundUp(static_cast<std::size_t>(size))); }
int start(void*) { return SQLITE_OK; }
void stop(void*) {}

}  // namespace

bool usePooledSqliteHeap() {
  static const sqlite3_mem_methods methods{allocate, release, reallocate, usableSize, roundUp, start, stop, nullptr};
  heap();
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

long long sqliteHeapSystemAllocations() { return heap().systemAllocations(); }

}  // namespace ovr
