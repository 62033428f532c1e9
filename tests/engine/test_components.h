// Small components for engine tests: each writes what happens to it into the log.
#pragma once

#include <string>

#include "engine/debug_log.h"
#include "engine/world.h"
#include "backends/store/memory_store.h"
#include "platform/engine.h"
#include "platform/list.h"
#include "platform/registry.h"

namespace ovr::test {

class Recorder : public Component {
 public:
  std::string label = "r";
  bool logFrames = true;
  bool logLoad = false;
  void onLoaded() override {
    if (logLoad) say("loaded");
  }
  void onAlive() override { say("alive"); }
  void onFirstFrame() override { say("first"); }
  void onFrame() override {
    if (logFrames) say("frame");
  }
  void onPhysicsStep() override {
    if (logFrames) say("physics");
  }
  void onAfterFrame() override {
    if (logFrames) say("after");
  }
  void say(const std::string& what) { engine().log().line(label + " " + what); }
};

// Holds references so spawning and loading can be checked.
class Linker : public Component {
 public:
  Ref<Object> target;
  Ref<Recorder> recorder;
  List<Ref<Object>> points;
  Ref<Object> bullet;
  int count = 0;
  float speed = 0;
  Vec3 offset;
  Key key = Key::None;
  Binding onClick;
  void poke() { ++count; }
  void add(int n) { count += n; }
};

// Uses designer references without testing them.
class Careless : public Component {
 public:
  Ref<Object> missing;
  List<Ref<Object>> points;
  int index = 0;
  int reached = 0;
  void onFrame() override {
    missing->setActive(true);
    ++reached;
  }
  void onAfterFrame() override {
    points[static_cast<size_t>(index)]->setActive(true);
    ++reached;
  }
};

void registerTestComponents(Registry& registry);

// A world over the test content folder with a memory store and a quiet log.
struct TestWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  std::unique_ptr<World> world;

  TestWorld();
  explicit TestWorld(const std::string& scene) : TestWorld() { world->loadSceneNow(scene); }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) {
      world->frame(dt);
      world->inputState().beginFrame();
    }
  }
  bool logged(const std::string& line) const;
  size_t count(const std::string& line) const;
};

}  // namespace ovr::test
