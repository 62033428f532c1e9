// The libraries' size-class heap: a freed block at or past the release size
// hands its pages back to the system and is taken again whole; smaller ones,
// and every block of a heap made without a release size, keep their pages.
#include "backends/heap/size_class_heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace ovr {
namespace {

// How many of the whole pages inside [p, p + bytes) are resident.
std::size_t residentPages(void* p, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + page - 1) / page * page;
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) / page * page;
  std::vector<unsigned char> in((to - from) / page);
  EXPECT_EQ(mincore(reinterpret_cast<void*>(from), to - from, in.data()), 0);
  std::size_t n = 0;
  for (unsigned char c : in) n += c & 1;
  return n;
}

constexpr std::size_t kBlock = 200 << 10;  // rounds up to the 256 KiB class

TEST(SizeClassHeap, AFreedLargeBlockGivesItsPagesBackAndIsTakenAgainWhole) {
  struct Case {
    std::size_t releaseFrom;
    bool handedBack;
  };
  for (const Case c : {Case{64 << 10, true}, Case{0, false}, Case{512 << 10, false}}) {
    SCOPED_TRACE(c.releaseFrom);
    SizeClassHeap heap(22, std::size_t{8} << 20, c.releaseFrom);
    void* block = heap.allocate(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5a, kBlock);
    const std::size_t touched = residentPages(block, kBlock);
    EXPECT_GE(touched, kBlock / 4096 - 2);
    heap.release(block);
    // Nothing but the page that holds the free list's link stays, when handed back.
    EXPECT_EQ(residentPages(block, kBlock) <= 1, c.handedBack) << residentPages(block, kBlock);
    void* again = heap.allocate(kBlock - 100);
    EXPECT_EQ(again, block);
    EXPECT_EQ(heap.usableSize(again), std::size_t{256} << 10);
    std::memset(again, 0x11, kBlock);
    EXPECT_EQ(static_cast<unsigned char*>(again)[kBlock - 1], 0x11);
    heap.release(again);
    EXPECT_EQ(heap.systemAllocations(), 0);
  }
}

TEST(SizeClassHeap, SmallBlocksOfAReleasingHeapKeepTheirPages) {
  SizeClassHeap heap(22, std::size_t{8} << 20, 64 << 10);
  std::vector<void*> blocks;
  for (int i = 0; i < 64; ++i) {
    blocks.push_back(heap.allocate(1000));
    std::memset(blocks.back(), 0x33, 1000);
  }
  const std::size_t span = 64 * (1024 + 16);
  const std::size_t before = residentPages(blocks.front(), span);
  for (void* p : blocks) heap.release(p);
  EXPECT_EQ(residentPages(blocks.front(), span), before);
  // Taken again in the reverse order they were freed.
  for (int i = 63; i >= 0; --i) EXPECT_EQ(heap.allocate(1000), blocks[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace ovr
