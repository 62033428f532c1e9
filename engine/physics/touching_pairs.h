// The pairs of colliders the physics system has reported as touching, found
// by pair and by collider in constant time: a frame with thousands of
// contacts must not search a list for each one.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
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

 private:
  static uint64_t key(uint32_t a, uint32_t b, bool trigger);
  void unlink(uint32_t slot, uint64_t k);

  std::unordered_map<uint64_t, Pair> pairs_;
  std::vector<std::vector<uint64_t>> bySlot_;
};

}  // namespace ovr
