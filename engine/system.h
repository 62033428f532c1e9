// An engine subsystem (physics, user interface, rendering, audio) hooked into
// the frame at fixed points. Systems see components as they come and go.
#pragma once

#include <string>

namespace ovr {

class World;
class Component;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input, before new components' first frames (pointer events go here).
  virtual void frameBegin(World&) {}
  // Once per fixed step, after the components' physics steps.
  virtual void physicsStep(World&, float) {}
  // After the after-all-others step, before removals.
  virtual void frameLate(World&) {}
  virtual void componentAlive(Component&) {}
  virtual void componentRemoved(Component&) {}
  virtual void sceneChanged(World&) {}
  // The name the inspector's frame panel gives the system's time.
  virtual std::string profileName() const;
};

}  // namespace ovr
