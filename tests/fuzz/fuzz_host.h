// The game as the runner plays it, for the harnesses that run frames: every
// system of a headless run (physics, navigation, audio, the user interface,
// adverts), the shipped content, and a store in a folder of this process's
// own. Built once per fuzzer process; clear() empties the world between inputs.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_host.h"

namespace ovr::fuzz {

struct FuzzHost {
  static constexpr float kFrame = 1.0f / 60;

  AppOptions options;
  std::unique_ptr<GameHost> host;

  explicit FuzzHost(const std::string& content) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("overrun-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    options.headless = true;
    options.content = content;
    options.store = (folder / "settings.db").string();
    options.log = (folder / "overrun.log").string();
    host = std::make_unique<GameHost>(options);
  }

  World& world() { return host->world(); }

  // Every object goes, kept ones too, and what their last steps spawned: the next
  // input starts from an empty world and an empty store.
  void clear() {
    World& w = world();
    for (int pass = 0; pass < 4 && w.objectCount() > 0; ++pass) {
      for (const auto& o : w.objects())
        if (o && !o->parent()) w.remove(*o);
      w.frame(kFrame);
    }
    host->store().deleteAll();
    host->registry().resetGlobals();
  }
};

}  // namespace ovr::fuzz
