// A world with the game's registry, physics, navigation and wheels over the real
// templates, with the scenes of a test's own content folder added to it.
// Every world starts from the globals of a fresh process and leaves them so.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicles/wheel_system.h"
#include "engine/world.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/registry.h"

namespace ovr::test {

struct GameWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  NavigationSystem navigation{log};
  WheelSystem wheels{physics, log};
  std::unique_ptr<World> world;

  // Every scene file of `contentDir` becomes a scene of the world, by its file name.
  explicit GameWorld(const std::filesystem::path& contentDir) {
    registerGame(registry);
    registry.resetGlobals();
    SceneCatalog catalog(GAME_CONTENT_DIR);
    for (const auto& e : std::filesystem::directory_iterator(contentDir))
      if (e.path().extension() == ".json" && e.path().stem() != "index")
        catalog.addScene(e.path().stem().string(), e.path());
    world = std::make_unique<World>(registry, store, log, std::move(catalog));
    world->addSystem(physics);
    physics.keepLayersApart(world->catalog().layersThatNeverCollide());
    world->provideService<PhysicsQueries>(physics);
    world->addSystem(navigation);
    world->provideService<NavigationQueries>(navigation);
    world->addSystem(wheels);
  }
  GameWorld(const std::filesystem::path& contentDir, const std::string& scene) : GameWorld(contentDir) {
    load(scene);
  }
  ~GameWorld() {
    world.reset();
    registry.resetGlobals();
  }

  void load(const std::string& scene) { world->loadSceneNow(scene); }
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
