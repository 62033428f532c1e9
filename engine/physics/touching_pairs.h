// The pairs of colliders the physics system has reported as touching, found
// by pair and by collider in constant time: a frame with thousands of
// contacts must not search a list for each one. The pairs sit in one open
// table, and each pair is linked into a list of each of its two colliders
// through the pair itself, so a contact that begins or ends allocates nothing
// however many pairs one collider (the ground under a crowd) takes part in,
// once the pairs touching at once stay within the room reserved for them.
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

  // Room for `pairs` touching at once among colliders of slots below `slots`,
  // taken now rather than in play.
  void reserve(size_t slots, size_t pairs);

  // Pairs touching now.
  size_t size() const { return count_; }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  static constexpr uint32_t kNone = ~uint32_t{0};
  struct Entry {
    uint64_t key = kEmpty;
    uint32_t node = kNone;
  };
  // A touching pair; next/prev [0] link it among the pairs of pair.a, [1]
  // among those of pair.b (a pair of a collider with itself is linked once).
  // A free node keeps the next free one in next[0].
  struct Node {
    Pair pair;
    uint32_t next[2] = {kNone, kNone};
    uint32_t prev[2] = {kNone, kNone};
  };

  static uint64_t key(uint32_t a, uint32_t b, bool trigger);
  size_t home(uint64_t k) const;
  // The entry holding `k`, or the empty one where it would go.
  size_t probe(uint64_t k) const;
  void erase(size_t at);
  void growTable(size_t entries);
  uint32_t newNode();
  // Which of the node's two lists is `slot`'s.
  int endOf(uint32_t node, uint32_t slot) const { return nodes_[node].pair.a == slot ? 0 : 1; }
  void link(uint32_t node, int end, uint32_t slot);
  void unlink(uint32_t node, int end, uint32_t slot);

  std::vector<Entry> table_ = std::vector<Entry>(1024);  // a power of two, at most half full
  size_t count_ = 0;
  std::vector<Node> nodes_;
  uint32_t freeNode_ = kNone;
  std::vector<uint32_t> heads_;  // per slot, the first node of its pairs
};

}  // namespace ovr
