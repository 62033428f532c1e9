// A world over the UI test content with the UI system wired in, and small
// components that count what the controls make them do.
#pragma once

#include <memory>
#include <string>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/state_dump.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "platform/registry.h"

namespace ovr::test {

class ClickCounter : public Component {
 public:
  int presses = 0, releases = 0, clicks = 0, changes = 0, backs = 0, fronts = 0;
  void press() { ++presses; }
  void release() { ++releases; }
  void click() { ++clicks; }
  void changed() { ++changes; }
  void back() { ++backs; }
  void front() { ++fronts; }
};

// Logs the pointer hooks it receives: "down 1180,100 id -1".
class PointerProbe : public Component {
 public:
  void onPointerDown(const PointerEvent& e) override { say("down", e); }
  void onPointerUp(const PointerEvent& e) override { say("up", e); }
  void onPointerClick(const PointerEvent& e) override { say("click", e); }

 private:
  void say(const char* what, const PointerEvent& e) {
    engine().log().line(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                        std::to_string(static_cast<int>(e.position.y)) + " id " + std::to_string(e.pointerId));
  }
};

struct UiWorld {
  // The system before the world: the world reports removed components to it up to its end.
  UiSystem ui;
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  std::unique_ptr<World> world;

  UiWorld();
  ClickCounter& counter() const { return *world->find("Counter")->getComponent<ClickCounter>(); }
  void frames(int n);
  // Mouse0 down at `at`, a frame, up at `upAt`, a frame.
  void mouseClick(Vec2 at, Vec2 upAt);
  void mouseClick(Vec2 at) { mouseClick(at, at); }
  nlohmann::json uiEntries() const { return worldState(*world, log)["ui"]; }
  // The state entry of one control by path and kind; null when it is not listed.
  nlohmann::json entry(const std::string& path, const std::string& kind) const;
};

}  // namespace ovr::test
