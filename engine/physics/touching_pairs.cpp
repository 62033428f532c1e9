/*
 * Keeps each touching pair in two places: an open-addressed hash table with linear probing, and a
 * list of keys for both of its slots. add writes both and take clears both, so a key in a slot's
 * list can be looked up in the table without a miss.
 */
#include "engine/physics/touching_pairs.h"

#include <algorithm>

namespace ovr {

uint64_t TouchingPairs::key(uint32_t a, uint32_t b, bool trigger) {
  uint64_t lo = std::min(a, b), hi = std::max(a, b);
  // The smaller slot goes first, so (5, 2) and (2, 5) share a key; bit 0 keeps trigger pairs apart
  // from solid ones. The smaller slot must stay below 2^31, as the shift by 33 drops its top bit.
  return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

size_t TouchingPairs::home(uint64_t k) const {
  // A 64-bit mix, so pairs of neighbouring slots spread over the table.
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  return static_cast<size_t>(k) & (table_.size() - 1);
}

size_t TouchingPairs::probe(uint64_t k) const {
  const size_t mask = table_.size() - 1;
  // The search ends because add keeps at least half of the table empty.
  size_t at = home(k);
  while (table_[at].key != kEmpty && table_[at].key != k) at = (at + 1) & mask;
  return at;
}

void TouchingPairs::erase(size_t at) {
  // Later entries of the same run move back into the gap, so no search ever stops short.
  const size_t mask = table_.size() - 1;
  for (size_t next = (at + 1) & mask; table_[next].key != kEmpty; next = (next + 1) & mask) {
    // An entry moves only if the gap lies between its home and its place. With the gap at 4, an
    // entry at 6 with home 3 moves (3 >= 2), while one with home 5 stays (1 < 2).
    if (((next - home(table_[next].key)) & mask) >= ((next - at) & mask)) {
      table_[at] = table_[next];
      at = next;
    }
  }
  table_[at].key = kEmpty;
  --count_;
}

void TouchingPairs::grow() {
  std::vector<Entry> old(table_.size() * 2);
  // After the swap, old holds the former entries and table_ is the empty, doubled one. Each entry
  // is probed again because its home depends on the table size.
  old.swap(table_);
  for (const Entry& e : old)
    if (e.key != kEmpty) table_[probe(e.key)] = e;
}

bool TouchingPairs::add(uint32_t a, uint32_t b, bool trigger) {
  uint64_t k = key(a, b, trigger);
  size_t at = probe(k);
  if (table_[at].key == k) return false;
  // With 1024 entries, 512 pairs fit and the 513th doubles the table. The index found before
  // growing is then stale, hence the second probe.
  if ((count_ + 1) * 2 > table_.size()) {
    grow();
    at = probe(k);
  }
  table_[at] = {k, Pair{a, b, trigger}};
  ++count_;
  size_t needed = std::max(a, b) + 1u;
  if (bySlot_.size() < needed) {
    // Room for a crowd's few neighbours each, taken once when the slots first appear.
    const size_t from = bySlot_.size();
    bySlot_.resize(std::max(needed, from * 2));
    for (size_t i = from; i < bySlot_.size(); ++i) bySlot_[i].reserve(kPairsPerSlot);
  }
  bySlot_[a].push_back(k);
  // A pair of a slot with itself is listed once.
  if (b != a) bySlot_[b].push_back(k);
  return true;
}

void TouchingPairs::unlink(uint32_t slot, uint64_t k) {
  if (slot >= bySlot_.size()) return;
  auto& keys = bySlot_[slot];
  if (auto it = std::find(keys.begin(), keys.end(), k); it != keys.end()) {
    *it = keys.back();
    keys.pop_back();
  }
}

std::optional<TouchingPairs::Pair> TouchingPairs::take(uint32_t a, uint32_t b, bool trigger) {
  const uint64_t k = key(a, b, trigger);
  const size_t at = probe(k);
  if (table_[at].key != k) return std::nullopt;
  // Copied out before erase, which may move another entry into this place. The copy has the order
  // given to add, whichever order the caller asks in.
  Pair p = table_[at].pair;
  unlink(p.a, k);
  unlink(p.b, k);
  erase(at);
  return p;
}

std::optional<TouchingPairs::Pair> TouchingPairs::takeAnyOf(uint32_t slot) {
  if (slot >= bySlot_.size() || bySlot_[slot].empty()) return std::nullopt;
  Pair p = table_[probe(bySlot_[slot].back())].pair;
  return take(p.a, p.b, p.trigger);
}

void TouchingPairs::dropAllOf(uint32_t slot) {
  // Ends because each take removes one key from this slot's list.
  while (takeAnyOf(slot)) {
  }
}

}  // namespace ovr
