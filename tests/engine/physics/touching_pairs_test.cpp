// The touching pairs against a plain map: thousands of random begins and ends
// (enough to grow the table and to close many gaps) leave the same pairs, and
// every pair of a collider is found by the collider.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "bench/heap_counter.h"
#include "engine/physics/touching_pairs.h"

namespace ovr {
namespace {

TEST(TouchingPairs, AgreesWithAPlainMapThroughRandomBeginsAndEnds) {
  TouchingPairs pairs;
  std::map<std::tuple<uint32_t, uint32_t, bool>, std::pair<uint32_t, uint32_t>> expected;
  std::mt19937 rng(9);
  std::uniform_int_distribution<uint32_t> slot(0, 300);
  for (int i = 0; i < 40000; ++i) {
    uint32_t a = slot(rng), b = slot(rng);
    const bool trigger = rng() % 4 == 0;
    const auto k = std::make_tuple(std::min(a, b), std::max(a, b), trigger);
    if (rng() % 3 != 0) {
      const bool fresh = expected.emplace(k, std::make_pair(a, b)).second;
      ASSERT_EQ(pairs.add(a, b, trigger), fresh) << "step " << i;
    } else {
      auto taken = pairs.take(a, b, trigger);
      ASSERT_EQ(taken.has_value(), expected.count(k) == 1) << "step " << i;
      if (taken) {
        EXPECT_EQ(std::make_pair(taken->a, taken->b), expected.at(k)) << "in the order the begin was reported";
        expected.erase(k);
      }
    }
  }
  // Every pair left is reached through each of its colliders, once.
  for (uint32_t s = 0; s <= 300; ++s) {
    while (auto p = pairs.takeAnyOf(s)) {
      ASSERT_TRUE(p->a == s || p->b == s);
      ASSERT_EQ(expected.erase(std::make_tuple(std::min(p->a, p->b), std::max(p->a, p->b), p->trigger)), 1u);
    }
  }
  EXPECT_TRUE(expected.empty());
}

// The ground under a crowd touches a thousand colliders at once, and each of
// them its neighbours: within the room reserved, beginning and ending all
// those contacts, the first time and again, allocates nothing.
TEST(TouchingPairs, AColliderTouchingAThousandAllocatesNothingWithinItsRoom) {
  TouchingPairs pairs;
  pairs.reserve(1100, 3000);
  bench::HeapCount count;
  for (int round = 0; round < 2; ++round) {
    for (uint32_t s = 1; s <= 1000; ++s) {
      ASSERT_TRUE(pairs.add(0, s, false));
      ASSERT_TRUE(pairs.add(s, s + 1, round == 1));
    }
    ASSERT_EQ(pairs.size(), 2000u);
    pairs.dropAllOf(0);
    ASSERT_EQ(pairs.size(), 1000u);
    for (uint32_t s = 1; s <= 1000; ++s) ASSERT_TRUE(pairs.take(s + 1, s, round == 1).has_value());
    ASSERT_EQ(pairs.size(), 0u);
  }
  EXPECT_EQ(count.allocations(), 0);
}

// A collider touching itself is one pair, reached once through it.
TEST(TouchingPairs, APairOfAColliderWithItselfIsTakenOnce) {
  TouchingPairs pairs;
  ASSERT_TRUE(pairs.add(5, 5, true));
  ASSERT_TRUE(pairs.add(5, 6, true));
  ASSERT_FALSE(pairs.add(5, 5, true));
  int taken = 0;
  while (pairs.takeAnyOf(5)) ++taken;
  EXPECT_EQ(taken, 2);
  EXPECT_EQ(pairs.size(), 0u);
  EXPECT_FALSE(pairs.takeAnyOf(6).has_value());
}

}  // namespace
}  // namespace ovr
