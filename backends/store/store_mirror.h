// The in-memory image of a settings store: every read is one hash look-up.
//
// With change tracking on, the mirror also remembers which keys changed since
// the last commit, so a durable store can write a frame's changes in one go.
// A deleted key stays as a hidden tombstone until the commit, which keeps the
// recorded change pointing at a live node without copying the key.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/store.h"

namespace ovr {

class StoreMirror {
 public:
  using Value = SettingsStore::Value;
  enum class Tracking { kOff, kOn };

  // Room for a frame's changes from the start: the first frame to change a
  // few keys at once (a level's end) grows no list.
  explicit StoreMirror(Tracking tracking);

  // The stored value, or nullptr when the key is absent.
  const Value* find(std::string_view key) const;
  void set(std::string_view key, Value value);
  void erase(std::string_view key);
  void clear();
  std::vector<std::pair<std::string, Value>> sortedEntries() const;

  // Adds a value that is already durable (read back from a file): no change.
  void load(std::string key, Value value);

  // Changes since the last markCommitted(); only recorded with Tracking::kOn.
  bool hasChanges() const { return clearedAll_ || !changed_.empty(); }
  // True when deleteAll came first: the durable copy must be emptied before
  // the changes recorded after it are applied.
  bool clearedAll() const { return clearedAll_; }
  // Calls fn(key, value) per changed key; value is nullptr for a deleted key.
  template <class Fn>
  void forEachChange(Fn&& fn) const {
    for (const Node* node : changed_) {
      fn(node->first, node->second.present ? &node->second.value : nullptr);
    }
  }
  void markCommitted();

  static int toInt(const Value& value);
  static float toFloat(const Value& value);

 private:
  struct Entry {
    Value value;
    bool present = true;
    bool changed = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  // Nodes of an unordered_map keep their address through rehashing.
  using Node = Map::value_type;

  void recordChange(Node& node);
  // Inserts a key the map has never held, in a kept node while any is left.
  Map::iterator insertNew(std::string_view key, Entry entry);
  // Gives a node that goes back to the kept ones.
  void dropNode(Map::iterator it);

  Map map_;
  static constexpr size_t kChangesAhead = 64;
  // Nodes made before play, each with room for a long key, and buckets for as
  // many keys again: the frame that first writes a key (the first cash of a
  // fresh store, a level's first stars) allocates nothing.
  static constexpr size_t kKeysAhead = 256, kKeyRoom = 48;
  struct SpareNodes {
    std::vector<Map::node_type> nodes;
    SpareNodes() = default;
    SpareNodes(SpareNodes&&) = default;
    SpareNodes& operator=(SpareNodes&&) = default;
    // A copied mirror makes its own spares when it needs them: nodes belong to one map.
    SpareNodes(const SpareNodes&) {}
    SpareNodes& operator=(const SpareNodes&) { return *this; }
  } spare_;
  // The last key found, kept until a key is added or a node goes: a frame of
  // bullets asks for the same key hundreds of times, and a compare of the
  // key costs less than its hash. Only ever a present node's address.
  struct LastFound {
    const Node* node = nullptr;
    uint64_t generation = 0;
    LastFound() = default;
    LastFound(const Node* n, uint64_t g) : node(n), generation(g) {}
    // A copied mirror has nodes of its own: it starts with nothing remembered.
    LastFound(const LastFound&) {}
    LastFound& operator=(const LastFound&) {
      node = nullptr;
      return *this;
    }
  };
  mutable LastFound last_;
  // The last key looked for and not there, kept until a key is added: a bullet asks
  // every frame for the damage bonus, which a new player has not bought. Keys longer
  // than the room are not remembered, so nothing is allocated.
  struct LastMissing {
    char key[48] = {};
    uint8_t size = 0;
    uint64_t generation = 0;  // 0: nothing remembered (generation_ starts at 1)
  };
  mutable LastMissing lastMissing_;
  uint64_t generation_ = 1;  // moves on whenever a node is added or freed
  std::vector<Node*> changed_;
  bool clearedAll_ = false;
  Tracking tracking_;
};

}  // namespace ovr
