#include "engine/physics/touching_pairs.h"

#include <algorithm>

namespace ovr {

uint64_t TouchingPairs::key(uint32_t a, uint32_t b, bool trigger) {
  uint64_t lo = std::min(a, b), hi = std::max(a, b);
  return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

bool TouchingPairs::add(uint32_t a, uint32_t b, bool trigger) {
  uint64_t k = key(a, b, trigger);
  if (!pairs_.emplace(k, Pair{a, b, trigger}).second) return false;
  size_t needed = std::max(a, b) + 1u;
  if (bySlot_.size() < needed) bySlot_.resize(needed);
  bySlot_[a].push_back(k);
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
  auto it = pairs_.find(key(a, b, trigger));
  if (it == pairs_.end()) return std::nullopt;
  Pair p = it->second;
  unlink(p.a, it->first);
  unlink(p.b, it->first);
  pairs_.erase(it);
  return p;
}

std::optional<TouchingPairs::Pair> TouchingPairs::takeAnyOf(uint32_t slot) {
  if (slot >= bySlot_.size() || bySlot_[slot].empty()) return std::nullopt;
  Pair p = pairs_.at(bySlot_[slot].back());
  return take(p.a, p.b, p.trigger);
}

void TouchingPairs::dropAllOf(uint32_t slot) {
  while (takeAnyOf(slot)) {
  }
}

}  // namespace ovr
