/*
 * Builds a game world over simulated adverts and steps it by hand for the tests. The constructor
 * registers the classes and attaches the advert system and service before it loads the scene,
 * because components may ask for adverts as they come alive. Each frame then moves game and
 * adverts on together, and the log is read in slices from where the last reading stopped.
 */
#include "tests/ads/ad_world.h"

#include "ads/ad_log_lines.h"
#include "app/game_registry.h"
#include "backends/ads/advert_card.h"
#include "backends/ads/ad_config.h"

namespace ovr::test {
namespace {

SimulatedAdSettings settings(std::optional<std::string> failure) {
  SimulatedAdSettings s;
  s.loadSeconds = kLoadSeconds;
  s.advertSeconds = kAdvertSeconds;
  s.failure = std::move(failure);
  return s;
}

}  // namespace

AdWorld::AdWorld(const std::string& scene, std::optional<std::string> failure)
    : ads(shippedAdConfig(), settings(std::move(failure))) {
  registerGame(registry);
  registerAdvertCard(registry);
  world = std::make_unique<World>(registry, store, log, SceneCatalog(ADS_CONTENT_DIR));
  world->addSystem(adsSystem);
  world->provideService<AdService>(ads);
  world->loadSceneNow(scene);
}

AdWorld::~AdWorld() {
  // The globals hold handles into this world: the next case starts afresh.
  world.reset();
  registry.resetGlobals();
}

void AdWorld::frames(int n) {
  for (int i = 0; i < n; ++i) {
    world->frame(1.0f / kFps);
    store.commitFrame();
    world->inputState().beginFrame();
  }
}

std::vector<std::string> AdWorld::newLines(bool withBannerChecks) {
  std::vector<std::string> out;
  const auto& lines = log.lines();
  // `read_` also moves past a banner line that is left out, so a later call asking for banner
  // checks will not return it.
  for (; read_ < lines.size(); ++read_)
    if (withBannerChecks || lines[read_] != adlog::kBannerShown) out.push_back(lines[read_]);
  return out;
}

}  // namespace ovr::test
