// The touching pairs against a plain map: thousands of random begins and ends
// (enough to grow the table and to close many gaps) leave the same pairs, and
// every pair of a collider is found by the collider.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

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

}  // namespace
}  // namespace ovr
