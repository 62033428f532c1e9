// A world with the game's registry and physics over the real templates, with
// the scenes of a test's own content folder added to it. Every world starts
// from the globals of a fresh process.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"
#include "platform/physics.h"
#include "platform/registry.h"

namespace ovr::test {

// The registry made by the first world of the process: its globals' initial
// values are those of a fresh process, whatever later tests leave behind.
inline const Registry& freshGlobals() {
  static const Registry* fresh = [] {
    auto* r = new Registry;
    registerGame(*r);
    return r;
  }();
  return *fresh;
}

struct GameTestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  std::unique_ptr<World> world;

  GameTestWorld(const std::filesystem::path& contentDir, const std::string& scene) {
    freshGlobals().resetGlobals();
    registerGame(registry);
    SceneCatalog catalog(GAME_CONTENT_DIR);
    catalog.addScene(scene, contentDir / (scene + ".json"));
    world = std::make_unique<World>(registry, store, log, std::move(catalog));
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    world->loadSceneNow(scene);
  }
  ~GameTestWorld() { freshGlobals().resetGlobals(); }

  // Frames of dt seconds; the input given before a frame is seen in it.
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) {
      world->frame(dt);
      world->inputState().beginFrame();
    }
  }
  void seconds(float s, float dt = 1.0f / 60) { frames(static_cast<int>(s / dt + 0.5f), dt); }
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
  template <class T>
  T& first() {
    T* c = world->findComponentOfType<T>();
    if (!c) throw std::runtime_error("no such component in the world");
    return *c;
  }
  size_t countTagged(const std::string& tag) {
    std::vector<Object*> out;
    world->findAllWithTag(tag, out);
    return out.size();
  }
  bool logged(const std::string& text) const {
    for (const auto& l : log.lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace ovr::test
