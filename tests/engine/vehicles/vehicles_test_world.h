// A world with the physics and wheel systems over the vehicle test scenes,
// stepped one fixed step per frame.
#pragma once

#include <memory>
#include <string>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicles/vehicles_registry.h"
#include "engine/vehicles/wheel_system.h"
#include "engine/world.h"
#include "platform/vehicles.h"
#include "platform/wheels.h"

namespace ovr::test {

struct VehiclesTestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  WheelSystem wheels{physics, log};
  std::unique_ptr<World> world;

  explicit VehiclesTestWorld(const std::string& scene) {
    registerPhysicsComponents(registry);
    registerVehicles(registry);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(VEHICLES_CONTENT_DIR));
    world->addSystem(physics);
    world->addSystem(wheels);
    world->loadSceneNow(scene);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->frame(0.02f);
  }
  Object& object(const std::string& path) { return *world->find(path); }
  WheelCollider& wheel(const std::string& name) { return *object("Car/" + name).getComponent<WheelCollider>(); }
  Rigidbody& car() { return *object("Car").getComponent<Rigidbody>(); }
  template <class F>
  void eachWheel(F&& f) {
    for (const char* name : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}) f(wheel(name));
  }
};

}  // namespace ovr::test
