#include "tests/engine/test_components.h"

#include <algorithm>

namespace ovr::test {

void registerTestComponents(Registry& registry) {
  registry.add<Recorder>("Recorder").field("label", &Recorder::label).field("logFrames", &Recorder::logFrames)
      .field("logLoad", &Recorder::logLoad);
  registry.add<Linker>("Linker")
      .field("target", &Linker::target)
      .field("recorder", &Linker::recorder)
      .field("points", &Linker::points)
      .field("bullet", &Linker::bullet)
      .field("count", &Linker::count)
      .field("speed", &Linker::speed)
      .field("offset", &Linker::offset)
      .field("key", &Linker::key)
      .field("onClick", &Linker::onClick)
      .op("poke", &Linker::poke)
      .op("add", &Linker::add);
  registry.add<Careless>("Careless")
      .field("missing", &Careless::missing)
      .field("points", &Careless::points)
      .field("index", &Careless::index);
}

// Components are registered before the world is made. No scene is loaded, so the world starts
// without objects.
TestWorld::TestWorld() {
  registerTestComponents(registry);
  world = std::make_unique<World>(registry, store, log, SceneCatalog(TEST_CONTENT_DIR));
}

bool TestWorld::logged(const std::string& line) const { return count(line) > 0; }
// Compares whole lines, so a partial text counts as zero.
size_t TestWorld::count(const std::string& line) const {
  return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
}

}  // namespace ovr::test
