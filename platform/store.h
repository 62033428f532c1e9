// The persistent key-value settings store, as the game uses it.
//
// Keys are case-sensitive texts; a key that does not exist reads as 0. A write
// becomes durable by the store's own means: the game never flushes. The engine
// commits the writes of a frame together at the end of that frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ovr {

// The numbers a store holds are the numbers the game can show and spend: a float
// within +-2^24 (every whole amount in it exact, so a wallet adds and pays to the
// dollar and its label never reads "Infinity"), an integer within 32 bits.
struct StoredNumbers {
  static constexpr float kLargest = 16777216.0f;
};

class SettingsStore {
 public:
  using Value = std::variant<int, float>;

  virtual ~SettingsStore() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual int getInt(std::string_view key) const = 0;
  virtual float getFloat(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;

  // Every stored key with its value, sorted by key (for the runner's state).
  virtual std::vector<std::pair<std::string, Value>> entries() const = 0;
};

}  // namespace ovr
