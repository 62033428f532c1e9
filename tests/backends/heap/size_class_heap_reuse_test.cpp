// Every block the heap hands out holds what its class promises, wherever it
// came from: the region, the system once the region is used up, or a free
// list that a block of either kind went back to.
#include "backends/heap/size_class_heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <vector>

namespace ovr {
namespace {

// Classes of 16, 32, 64 and 128 bytes; a region of 256 bytes holds five
// blocks of 32 with their 16-byte headers and no more.
constexpr int kClasses = 4;
constexpr std::size_t kRegion = 256;

struct ReuseCase {
  const char* name;
  int filler;          // blocks of 32 bytes taken first, to use the region up (or not)
  std::size_t first;   // the request whose block is released
  std::size_t second;  // the next request of the same class, at least as large
  bool fromSystem;     // whether the first block had to come from the system
};

class SizeClassHeapReuse : public ::testing::TestWithParam<ReuseCase> {};

TEST_P(SizeClassHeapReuse, AReleasedBlockHoldsTheLargerRequestOfItsClass) {
  const ReuseCase& c = GetParam();
  SizeClassHeap heap(kClasses, kRegion);
  std::vector<void*> filler;
  for (int i = 0; i < c.filler; ++i) filler.push_back(heap.allocate(32));
  const long long before = heap.systemAllocations();
  void* p = heap.allocate(c.first);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(heap.systemAllocations() - before, c.fromSystem ? 1 : 0);
  if (c.fromSystem) {
    // The system's block itself must hold the header and the whole class.
    EXPECT_GE(malloc_usable_size(static_cast<unsigned char*>(p) - SizeClassHeap::headerBytes()),
              SizeClassHeap::headerBytes() + heap.roundUp(c.first));
  }
  heap.release(p);
  void* q = heap.allocate(c.second);
  EXPECT_EQ(q, p) << "the free list gives the released block back";
  ASSERT_GE(heap.usableSize(q), c.second);
  // Every byte it claims is there (the sanitizer build checks the writes).
  std::memset(q, 0xab, heap.usableSize(q));
  heap.release(q);
  for (void* f : filler) heap.release(f);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SizeClassHeapReuse,
    ::testing::Values(ReuseCase{"FromTheRegion", 0, 17, 32, false},
                      ReuseCase{"FromTheSystemOnceTheRegionIsUsedUp", 5, 17, 32, true},
                      ReuseCase{"SmallestClassFromTheSystem", 5, 1, 16, true},
                      ReuseCase{"LargestClassFromTheSystem", 5, 65, 128, true}),
    [](const ::testing::TestParamInfo<ReuseCase>& each) { return std::string(each.param.name); });

// A request larger than every class goes to the system and back, its size kept.
TEST(SizeClassHeap, ALargerRequestThanEveryClassKeepsItsOwnSize) {
  SizeClassHeap heap(kClasses, kRegion);
  void* p = heap.allocate(1000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(heap.usableSize(p), 1000u);
  std::memset(p, 0xcd, 1000);
  void* grown = heap.reallocate(p, 3000);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(static_cast<unsigned char*>(grown)[999], 0xcd);
  heap.release(grown);
}

}  // namespace
}  // namespace ovr
