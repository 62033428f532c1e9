#include "backends/store/mirrored_store.h"

#include <algorithm>
#include <cmath>

namespace ovr {

bool MirroredStore::hasKey(std::string_view key) const { return mirror_.find(key) != nullptr; }

// A missing key reads as 0, just like a stored 0; hasKey() tells the two apart.
int MirroredStore::getInt(std::string_view key) const {
  const Value* value = mirror_.find(key);
  return value ? StoreMirror::toInt(*value) : 0;
}

float MirroredStore::getFloat(std::string_view key) const {
  const Value* value = mirror_.find(key);
  return value ? StoreMirror::toFloat(*value) : 0.0f;
}

void MirroredStore::setInt(std::string_view key, int value) { mirror_.set(key, value); }

void MirroredStore::setFloat(std::string_view key, float value) {
  mirror_.set(key, std::isnan(value) ? 0.0f : std::clamp(value, -StoredNumbers::kLargest, StoredNumbers::kLargest));
}

void MirroredStore::deleteKey(std::string_view key) { mirror_.erase(key); }

void MirroredStore::deleteAll() { mirror_.clear(); }

std::vector<std::pair<std::string, SettingsStore::Value>> MirroredStore::entries() const {
  return mirror_.sortedEntries();
}

}  // namespace ovr
