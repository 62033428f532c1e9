// A world for the harnesses: the game's classes, a store in memory, a log that
// keeps nothing, and the content folder given. Built once per fuzzer process.
#pragma once

#include <filesystem>
#include <memory>

#include "app/game_registry.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/world.h"

namespace ovr::fuzz {

struct FuzzWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  std::unique_ptr<World> world;

  explicit FuzzWorld(const std::filesystem::path& content) {
    registerGame(registry);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(content));
  }
};

}  // namespace ovr::fuzz
