/*
 * Keeps settings without change tracking, since no commit ever writes them out.
 */
#include "backends/store/memory_store.h"

namespace ovr {

MemoryStore::MemoryStore() : MirroredStore(StoreMirror::Tracking::kOff) {}

bool MemoryStore::commitFrame() { return true; }

}  // namespace ovr
