#include "backends/store/store_mirror.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovr {

StoreMirror::StoreMirror(Tracking tracking) : tracking_(tracking) {
  changed_.reserve(kChangesAhead);
  map_.reserve(kKeysAhead * 2);
  spare_.nodes.reserve(kKeysAhead);
  std::string key;
  for (size_t i = 0; i < kKeysAhead; ++i) {
    key.assign(kKeyRoom, ' ');
    key += std::to_string(i);
    Map::node_type node = map_.extract(map_.emplace(std::move(key), Entry{}).first);
    node.key().clear();
    spare_.nodes.push_back(std::move(node));
  }
}

StoreMirror::Map::iterator StoreMirror::insertNew(std::string_view key, Entry entry) {
  if (spare_.nodes.empty()) return map_.emplace(std::string(key), entry).first;
  Map::node_type node = std::move(spare_.nodes.back());
  spare_.nodes.pop_back();
  node.key().assign(key);
  node.mapped() = entry;
  return map_.insert(std::move(node)).position;
}

void StoreMirror::dropNode(Map::iterator it) {
  // Only as many as were made: a store that loaded more keys frees the rest.
  if (spare_.nodes.size() < spare_.nodes.capacity()) spare_.nodes.push_back(map_.extract(it));
  else map_.erase(it);
}

const StoreMirror::Value* StoreMirror::find(std::string_view key) const {
  if (last_.node && last_.generation == generation_ && last_.node->first == key)
    return last_.node->second.present ? &last_.node->second.value : nullptr;
  if (lastMissing_.generation == generation_ && std::string_view(lastMissing_.key, lastMissing_.size) == key)
    return nullptr;
  auto it = map_.find(key);
  if (it == map_.end()) {
    if (key.size() <= sizeof lastMissing_.key) {
      std::copy(key.begin(), key.end(), lastMissing_.key);
      lastMissing_.size = static_cast<uint8_t>(key.size());
      lastMissing_.generation = generation_;
    }
    return nullptr;
  }
  last_.node = &*it;
  last_.generation = generation_;
  if (!it->second.present) return nullptr;
  return &it->second.value;
}

void StoreMirror::set(std::string_view key, Value value) {
  auto it = map_.find(key);
  if (it == map_.end()) {
    it = insertNew(key, Entry{value});
    ++generation_;
  } else {
    it->second.value = value;
    it->second.present = true;
  }
  recordChange(*it);
}

void StoreMirror::erase(std::string_view key) {
  auto it = map_.find(key);
  if (it == map_.end() || !it->second.present) return;
  if (tracking_ == Tracking::kOff) {
    dropNode(it);
    ++generation_;
    return;
  }
  it->second.present = false;
  recordChange(*it);
}

void StoreMirror::clear() {
  map_.clear();
  ++generation_;
  changed_.clear();
  if (tracking_ == Tracking::kOn) clearedAll_ = true;
}

std::vector<std::pair<std::string, StoreMirror::Value>> StoreMirror::sortedEntries() const {
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(map_.size());
  for (const auto& [key, entry] : map_) {
    if (entry.present) out.emplace_back(key, entry.value);
  }
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

void StoreMirror::load(std::string key, Value value) {
  map_.insert_or_assign(std::move(key), Entry{value});
  ++generation_;
}

void StoreMirror::markCommitted() {
  for (Node* node : changed_) {
    node->second.changed = false;
    if (!node->second.present) {
      dropNode(map_.find(node->first));
      ++generation_;
    }
  }
  changed_.clear();
  clearedAll_ = false;
}

void StoreMirror::recordChange(Node& node) {
  // An entry is listed once however often it changes. Setting a key to 1, 2 and 3 within one frame
  // leaves a single change with the value 3.
  if (tracking_ == Tracking::kOff || node.second.changed) return;
  node.second.changed = true;
  changed_.push_back(&node);
}

int StoreMirror::toInt(const Value& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  // Truncates toward zero like a cast, but a value outside int's range
  // (undefined for a cast) saturates, and NaN reads as 0.
  const float f = std::get<float>(value);
  if (std::isnan(f)) return 0;
  constexpr float kLimit = 2147483648.0f;  // 2^31, exact in float
  // The largest int, 2147483647, has no exact float, so the upper test includes the limit. The
  // lower one leaves it out, because -2147483648 is itself a valid int.
  if (f >= kLimit) return std::numeric_limits<int>::max();
  if (f < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

float StoreMirror::toFloat(const Value& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  // Beyond 2^24 not every int has an exact float: 16777217 reads back as 16777216.
  return static_cast<float>(std::get<int>(value));
}

}  // namespace ovr
