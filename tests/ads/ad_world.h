// A world with the game's classes and the simulated advertising service, on
// the scenes of tests/ads_content. Adverts load in half a second and run two.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/ads/ad_service_system.h"
#include "backends/ads/simulated_ad_service.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/world.h"
#include "platform/registry.h"

namespace ovr::test {

inline constexpr float kLoadSeconds = 0.5f;
inline constexpr float kAdvertSeconds = 2.0f;
inline constexpr int kFps = 60;

class AdWorld {
 public:
  explicit AdWorld(const std::string& scene, std::optional<std::string> failure = std::nullopt);
  ~AdWorld();

  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s * kFps) + 1); }
  // The log lines written since the last call, leaving out the keeper's per-frame banner check.
  std::vector<std::string> newLines(bool withBannerChecks = false);
  template <class T>
  std::vector<T*> components() const {
    std::vector<T*> out;
    world->forEachComponent([&](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  void callAll(void (T::*op)()) {
    for (T* c : components<T>()) (c->*op)();
  }

  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  SimulatedAdService ads;
  AdServiceSystem adsSystem{ads};
  std::unique_ptr<World> world;

 private:
  size_t read_ = 0;
};

}  // namespace ovr::test
