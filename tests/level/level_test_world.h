// A world with the game's registry, physics and navigation over the real
// templates, with the scenes of a test's own content folder added to it.
// Every world starts from the globals of a fresh process.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_registry.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/registry.h"

namespace ovr::test {

// The registry of the first world of the process: its globals' initial values
// are those of a fresh process, whatever later tests leave behind.
inline const Registry& freshProcessGlobals() {
  static const Registry* fresh = [] {
    auto* r = new Registry;
    registerGame(*r);
    return r;
  }();
  return *fresh;
}

struct LevelTestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  NavigationSystem navigation{log};
  std::unique_ptr<World> world;

  explicit LevelTestWorld(const std::filesystem::path& contentDir) {
    freshProcessGlobals().resetGlobals();
    registerGame(registry);
    SceneCatalog catalog(GAME_CONTENT_DIR);
    for (const auto& e : std::filesystem::directory_iterator(contentDir))
      if (e.path().extension() == ".json") catalog.addScene(e.path().stem().string(), e.path());
    world = std::make_unique<World>(registry, store, log, std::move(catalog));
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    world->addSystem(navigation);
    world->provideService<NavigationQueries>(navigation);
  }
  ~LevelTestWorld() { freshProcessGlobals().resetGlobals(); }

  void load(const std::string& scene) { world->loadSceneNow(scene); }
  // Frames of dt seconds; the input given before a frame is seen in it.
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) {
      world->frame(dt);
      world->inputState().beginFrame();
    }
  }
  Object& object(const std::string& path) {
    Object* o = world->find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no such component");
    return *c;
  }
  size_t countTagged(const std::string& tag) {
    std::vector<Object*> out;
    world->findAllWithTag(tag, out);
    return out.size();
  }
};

}  // namespace ovr::test
