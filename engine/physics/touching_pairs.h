// The pairs of colliders the physics system has reported as touching, found
// by pair and by collider in constant time: a frame with thousands of
// contacts must not search a list for each one. The pairs sit in one open
// table of their own, so a contact that begins or ends allocates nothing once
// the table has grown to the most pairs the run has seen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ovr {

class TouchingPairs {
 public:
  // a and b in the order the begin was reported.
  struct Pair {
    uint32_t a = 0, b = 0;
    bool trigger = false;
  };

  // False when the pair is already touching.
  bool add(uint32_t a, uint32_t b, bool trigger);
  std::optional<Pair> take(uint32_t a, uint32_t b, bool trigger);
  // Any one pair of `slot`, taken out; none when it touches nothing.
  std::optional<Pair> takeAnyOf(uint32_t slot);
  void dropAllOf(uint32_t slot);

  // Pairs touching now.
  size_t size() const { return count_; }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  static constexpr size_t kPairsPerSlot = 16;
  struct Entry {
    uint64_t key = kEmpty;
    Pair pair;
  };

  static uint64_t key(uint32_t a, uint32_t b, bool trigger);
  void unlink(uint32_t slot, uint64_t k);
  size_t home(uint64_t k) const;
  // The entry holding `k`, or the empty one where it would go.
  size_t probe(uint64_t k) const;
  void erase(size_t at);
  void grow();

  std::vector<Entry> table_ = std::vector<Entry>(1024);  // a power of two, at most half full
  size_t count_ = 0;
  std::vector<std::vector<uint64_t>> bySlot_;
};

}  // namespace ovr
