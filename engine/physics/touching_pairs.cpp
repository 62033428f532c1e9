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
    if (((next - home(table_[next].key)) & mask) >= ((next - at) & mask)) {
      table_[at] = table_[next];
      at = next;
    }
  }
  table_[at] = Entry{};
  --count_;
}

void TouchingPairs::growTable(size_t entries) {
  std::vector<Entry> old(entries);
  old.swap(table_);
  for (const Entry& e : old)
    if (e.key != kEmpty) table_[probe(e.key)] = e;
}

void TouchingPairs::reserve(size_t slots, size_t pairs) {
  size_t entries = table_.size();
  while (entries < pairs * 2) entries *= 2;  // at most half full, as add keeps it
  if (entries > table_.size()) growTable(entries);
  nodes_.reserve(pairs);
  if (slots > heads_.size()) heads_.resize(slots, kNone);
}

uint32_t TouchingPairs::newNode() {
  if (freeNode_ != kNone) {
    const uint32_t n = freeNode_;
    freeNode_ = nodes_[n].next[0];
    return n;
  }
  nodes_.emplace_back();
  return static_cast<uint32_t>(nodes_.size() - 1);
}

void TouchingPairs::link(uint32_t node, int end, uint32_t slot) {
  Node& n = nodes_[node];
  const uint32_t head = heads_[slot];
  n.prev[end] = kNone;
  n.next[end] = head;
  if (head != kNone) nodes_[head].prev[endOf(head, slot)] = node;
  heads_[slot] = node;
}

void TouchingPairs::unlink(uint32_t node, int end, uint32_t slot) {
  const uint32_t before = nodes_[node].prev[end], after = nodes_[node].next[end];
  if (before != kNone) nodes_[before].next[endOf(before, slot)] = after;
  else heads_[slot] = after;
  if (after != kNone) nodes_[after].prev[endOf(after, slot)] = before;
}

bool TouchingPairs::add(uint32_t a, uint32_t b, bool trigger) {
  const uint64_t k = key(a, b, trigger);
  size_t at = probe(k);
  if (table_[at].key == k) return false;
  if ((count_ + 1) * 2 > table_.size()) {
    growTable(table_.size() * 2);
    at = probe(k);
  }
  const uint32_t node = newNode();
  nodes_[node] = Node{Pair{a, b, trigger}};
  table_[at] = {k, node};
  ++count_;
  // Slots first seen get room for twice as many, so the slots' list grows seldom.
  const size_t needed = std::max(a, b) + size_t{1};
  if (heads_.size() < needed) heads_.resize(std::max(needed, heads_.size() * 2), kNone);
  link(node, 0, a);
  if (b != a) link(node, 1, b);
  return true;
}

std::optional<TouchingPairs::Pair> TouchingPairs::take(uint32_t a, uint32_t b, bool trigger) {
  const size_t at = probe(key(a, b, trigger));
  if (table_[at].key == kEmpty) return std::nullopt;
  const uint32_t node = table_[at].node;
  const Pair p = nodes_[node].pair;
  unlink(node, 0, p.a);
  if (p.b != p.a) unlink(node, 1, p.b);
  erase(at);
  nodes_[node].next[0] = freeNode_;
  freeNode_ = node;
  return p;
}

std::optional<TouchingPairs::Pair> TouchingPairs::takeAnyOf(uint32_t slot) {
  if (slot >= heads_.size() || heads_[slot] == kNone) return std::nullopt;
  const Pair p = nodes_[heads_[slot]].pair;
  return take(p.a, p.b, p.trigger);
}

void TouchingPairs::dropAllOf(uint32_t slot) {
  // Ends because each take removes one key from this slot's list.
  while (takeAnyOf(slot)) {
  }
}

}  // namespace ovr
