// A settings store that lives in memory only: for tests of game logic and for
// runs that must leave no file behind.
#pragma once

#include "backends/store/mirrored_store.h"

namespace ovr {

class MemoryStore final : public MirroredStore {
 public:
  MemoryStore();

  // Same frame contract as SqliteStore, so the engine can drive either one;
  // there is nothing to write, so it always succeeds.
  bool commitFrame();
};

}  // namespace ovr
