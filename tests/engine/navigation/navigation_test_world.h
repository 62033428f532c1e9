// A world with the physics and navigation systems over the navigation test
// scenes, stepped one fixed step per frame.
#pragma once

#include <memory>
#include <string>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/navigation/navigation_registry.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"
#include "platform/navigation.h"

namespace ovr::test {

struct NavigationTestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  // A mesh for changed colliders is baked in the frame that sees the change
  // unless a test asks for it to take over a count of frames later.
  NavigationSystem navigation;
  std::unique_ptr<World> world;

  explicit NavigationTestWorld(int swapFrames = 0) : navigation(log, {}, 512, swapFrames) {
    registerPhysicsComponents(registry);
    registerNavigation(registry);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(NAVIGATION_CONTENT_DIR));
    world->addSystem(navigation);
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    world->provideService<NavigationQueries>(navigation);
  }
  void load(const std::string& scene) { world->loadSceneNow(scene); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->frame(0.02f);
      world->inputState().beginFrame();
    }
  }
  Object& object(const std::string& name) { return *world->find(name); }
  NavAgent& agent(const std::string& name) { return *object(name).getComponent<NavAgent>(); }
};

}  // namespace ovr::test
