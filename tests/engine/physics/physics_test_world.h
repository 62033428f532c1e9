// A world with the physics system over the physics test scenes, and two small
// components: one moves its object each fixed step, one writes every contact
// and trigger event it hears into the log ("Bullet begin Pillar").
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"
#include "platform/physics.h"

namespace ovr::test {

class Mover : public Component {
 public:
  Vec3 step;
  void onPhysicsStep() override { transform().translate(step, Space::World); }
};

class EventLog : public Component {
 public:
  std::string label;
  Contact lastBegin;
  void onContactBegin(const Contact& c) override {
    lastBegin = c;
    say("begin", c.otherObject->name());
  }
  void onContactEnd(const Contact& c) override { say("end", c.otherObject->name()); }
  void onTriggerEnter(Collider& other) override { say("enter", other.object().name()); }
  void onTriggerStay(Collider& other) override { say("stay", other.object().name()); }
  void onTriggerExit(Collider& other) override { say("exit", other.object().name()); }
  void say(const char* what, const std::string& other) { engine().log().line(label + " " + what + " " + other); }
};

struct PhysicsTestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  // Before the world: the world tells its systems about removals while it goes.
  PhysicsSystem physics{log};
  std::unique_ptr<World> world;

  explicit PhysicsTestWorld(const std::string& scene) {
    registerPhysicsComponents(registry);
    registry.add<Mover>("Mover").field("step", &Mover::step);
    registry.add<EventLog>("EventLog").field("label", &EventLog::label);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(PHYSICS_CONTENT_DIR));
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    world->loadSceneNow(scene);
  }
  // Frames of one fixed step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      world->frame(0.02f);
      world->inputState().beginFrame();
    }
  }
  Object& object(const std::string& name) { return *world->find(name); }
  size_t count(const std::string& line) const {
    return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
  }
  // Where a line first appears in the log; the log's size when it never does.
  size_t firstIndex(const std::string& line) const {
    return static_cast<size_t>(std::find(log.lines().begin(), log.lines().end(), line) - log.lines().begin());
  }
  size_t lastIndex(const std::string& line) const {
    auto it = std::find(log.lines().rbegin(), log.lines().rend(), line);
    return it == log.lines().rend() ? log.lines().size() : static_cast<size_t>(log.lines().rend() - it - 1);
  }
};

}  // namespace ovr::test
