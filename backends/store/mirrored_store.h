// A SettingsStore whose every operation is served by a StoreMirror; the
// memory store and the SQLite store differ only in what they do with the
// mirror's recorded changes.
#pragma once

#include "backends/store/store_mirror.h"
#include "platform/store.h"

namespace ovr {

class MirroredStore : public SettingsStore {
 public:
  bool hasKey(std::string_view key) const final;
  int getInt(std::string_view key) const final;
  float getFloat(std::string_view key) const final;
  void setInt(std::string_view key, int value) final;
  // A NaN has no durable form in SQLite (it reads back as NULL), so every
  // store keeps a NaN as 0.0f to behave the same before and after a reopen;
  // a number past StoredNumbers::kLargest is kept at that limit.
  void setFloat(std::string_view key, float value) final;
  void deleteKey(std::string_view key) final;
  void deleteAll() final;
  std::vector<std::pair<std::string, Value>> entries() const final;

 protected:
  explicit MirroredStore(StoreMirror::Tracking tracking) : mirror_(tracking) {}

  StoreMirror mirror_;
};

}  // namespace ovr
