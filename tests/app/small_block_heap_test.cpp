// The game's heap for small blocks: the sizes it rounds to, blocks freed and
// taken again in place, a session of level loads that holds no more memory
// than its first loads, and the game's operator new and delete going through it.
#include "app/small_block_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "app/heap_meter.h"

namespace ovr {
namespace {

constexpr std::size_t kMb = std::size_t{1} << 20;

TEST(SmallBlockHeap, RoundsEachSizeToItsClass) {
  struct Case {
    std::size_t asked, given;
  };
  // Steps of 16 to 128, then four to each doubling.
  const Case cases[] = {{0, 16},     {1, 16},     {16, 16},    {17, 32},    {100, 112},  {128, 128},
                        {129, 160},  {160, 160},  {161, 192},  {255, 256},  {257, 320},  {513, 640},
                        {1000, 1024}, {1025, 1280}, {3000, 3072}, {4096, 4096}, {4097, 4097}};
  for (const Case& c : cases) EXPECT_EQ(SmallBlockHeap::roundUp(c.asked), c.given) << "asked " << c.asked;
}

TEST(SmallBlockHeap, BlocksAreAlignedAndAFreedBlockIsTakenAgainBySizeOfItsClass) {
  SmallBlockHeap heap(16 * kMb);
  std::vector<void*> first;
  for (int i = 0; i < 500; ++i) first.push_back(heap.allocate(200));
  for (void* p : first) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
  }
  const std::set<void*> had(first.begin(), first.end());
  EXPECT_EQ(had.size(), 500u);
  EXPECT_EQ(heap.figures().inUseBytes, 500u * 224);
  const std::size_t spans = heap.figures().spanBytes;
  for (void* p : first) EXPECT_TRUE(heap.release(p));
  EXPECT_EQ(heap.figures().inUseBytes, 0u);
  // 210 bytes round to the same 224: the same blocks come back, and no span is added.
  std::set<void*> again;
  for (int i = 0; i < 500; ++i) again.insert(heap.allocate(210));
  EXPECT_EQ(again, had);
  EXPECT_EQ(heap.figures().spanBytes, spans);
}

TEST(SmallBlockHeap, ASessionOfLoadsHoldsNoMoreThanItsSecondLoad) {
  // Each load builds the new level while the old one stands, then frees the old;
  // play between loads leaves a small block that lives on (a name kept, a list's node).
  SmallBlockHeap heap(256 * kMb);
  const std::size_t sizes[] = {24, 40, 72, 130, 200, 300, 520, 900, 2000};
  const auto build = [&] {
    std::vector<void*> level;
    for (int i = 0; i < 3000; ++i) level.push_back(heap.allocate(sizes[i % 9]));
    return level;
  };
  std::vector<void*> kept;
  std::vector<void*> level = build();
  std::size_t afterSecond = 0;
  for (int load = 2; load <= 40; ++load) {
    kept.push_back(heap.allocate(24));
    std::vector<void*> next = build();
    for (void* p : level) heap.release(p);
    level = std::move(next);
    if (load == 2) afterSecond = heap.figures().spanBytes;
  }
  // Two levels at once, in spans of 64 KiB per size, and the few that live on: the
  // spans held at the second load and at the fortieth are the same.
  EXPECT_EQ(heap.figures().spanBytes, afterSecond);
  EXPECT_LE(afterSecond, 4 * kMb);
  for (void* p : level) heap.release(p);
  for (void* p : kept) heap.release(p);
  EXPECT_EQ(heap.figures().inUseBytes, 0u);
}

TEST(SmallBlockHeap, LeavesWhatIsNotItsOwnToMalloc) {
  // The class map takes the first span: three spans are left for blocks.
  SmallBlockHeap heap(4 * SmallBlockHeap::kSpanBytes);
  EXPECT_EQ(heap.allocate(SmallBlockHeap::kLargest + 1), nullptr);
  void* fromMalloc = std::malloc(64);
  EXPECT_FALSE(heap.owns(fromMalloc));
  EXPECT_FALSE(heap.release(fromMalloc));
  std::free(fromMalloc);
  EXPECT_FALSE(heap.release(nullptr));
  for (std::size_t size : {16, 32, 48}) EXPECT_NE(heap.allocate(size), nullptr) << size;
  // A fourth size finds no span left.
  EXPECT_EQ(heap.allocate(64), nullptr);
  EXPECT_EQ(heap.figures().fallbacks, 1);
  // A size that has its span still gets blocks.
  void* p = heap.allocate(16);
  EXPECT_TRUE(heap.owns(p));
  EXPECT_EQ(heap.figures().spanBytes, 3 * SmallBlockHeap::kSpanBytes);
}

TEST(SmallBlockHeap, TwoThreadsShareIt) {
  SmallBlockHeap heap(64 * kMb);
  const auto churn = [&](std::size_t size) {
    std::vector<void*> mine;
    for (int round = 0; round < 200; ++round) {
      for (int i = 0; i < 50; ++i) mine.push_back(heap.allocate(size));
      for (void* p : mine) heap.release(p);
      mine.clear();
    }
  };
  std::thread worker(churn, 96);
  churn(96);
  worker.join();
  EXPECT_EQ(heap.figures().inUseBytes, 0u);
  // At most both threads' fifty blocks at once: 100 of 96 bytes fit one span.
  EXPECT_EQ(heap.figures().spanBytes, SmallBlockHeap::kSpanBytes);
}

TEST(SmallBlockHeap, TheGamesOperatorNewAndDeleteUseIt) {
  if (heapAllocations() < 0) GTEST_SKIP() << "the sanitizers bring their own allocator";
  // Called as functions, which the compiler may not leave out as it may a new-expression's.
  const std::size_t before = smallBlockFigures().inUseBytes;
  void* block = ::operator new(100);
  const std::size_t holding = smallBlockFigures().inUseBytes;
  ::operator delete(block);
  const std::size_t freed = smallBlockFigures().inUseBytes;
  // A large block is malloc's, and so is its delete.
  void* large = ::operator new(20000);
  const std::size_t holdingLarge = smallBlockFigures().inUseBytes;
  ::operator delete(large);
  EXPECT_EQ(holding, before + 112);
  EXPECT_EQ(freed, before);
  EXPECT_EQ(holdingLarge, before);
}

}  // namespace
}  // namespace ovr
