// What a component can ask of the engine: time, input, random numbers, the
// store, the log, objects, scenes, routines and timers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/store.h"
#include "platform/time.h"

namespace ovr {

// An asynchronous scene load: its progress runs from 0 to 1 while the scene is
// read and built, and the new scene replaces the current one when it is done.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual const std::string& sceneName() const = 0;
  virtual float progress() const = 0;
  virtual bool done() const = 0;
  // An unknown scene or a broken scene file: the load never completes.
  virtual bool failed() const = 0;
};

class Engine {
 public:
  virtual ~Engine() = default;

  virtual const GameTime& time() const = 0;
  virtual void setTimeScale(float scale) = 0;
  virtual Random& random() = 0;
  virtual const Input& input() const = 0;
  virtual SettingsStore& store() = 0;
  virtual DebugLog& log() = 0;

  // Objects. Spawned objects come alive at once when they are active.
  virtual Object& createObject(std::string_view name, Object* parent = nullptr) = 0;
  virtual Object* spawn(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr) = 0;
  // Keeps the original's local pose, under `parent` when one is given.
  virtual Object* spawn(const Object& original, Object* parent = nullptr) = 0;
  // Builds copies of a template ahead, up to `count` kept ready, so that many
  // later spawns of it allocate nothing. Nothing for an object not a template.
  virtual void prepareCopies(const Object& original, size_t count) {
    (void)original;
    (void)count;
  }
  // A template of scenes/templates by file name ("bullet"); none when unknown.
  virtual Object* templateObject(std::string_view name) = 0;
  // Removes the object (and its children) at the end of this frame, or once
  // delaySeconds of game time have passed. A second request never moves a
  // pending removal later.
  virtual void remove(Object& object, float delaySeconds = 0) = 0;
  virtual void keepAcrossScenes(Object& object) = 0;

  // Active objects only.
  virtual Object* findWithTag(std::string_view tag) const = 0;
  virtual void findAllWithTag(std::string_view tag, std::vector<Object*>& out) const = 0;
  // Every active object with the tag, without a list to fill; stop by returning false.
  virtual void forEachWithTag(std::string_view tag, const std::function<bool(Object&)>& visit) const = 0;
  virtual Object* find(std::string_view path) const = 0;
  // Every active component, in the order they came alive; stop by returning false.
  virtual void forEachComponent(const std::function<bool(Component&)>& visit) const = 0;
  template <class T>
  T* findComponentOfType() const {
    T* found = nullptr;
    forEachComponent([&](Component& c) {
      found = dynamic_cast<T*>(&c);
      return found == nullptr;
    });
    return found;
  }

  // Scenes by name, from the game's fixed list. The change happens at the end
  // of the frame; an unknown name writes an error line and changes nothing.
  virtual bool loadScene(std::string_view name) = 0;
  virtual std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name) = 0;
  virtual const std::string& activeSceneName() const = 0;
  virtual void quit() = 0;

  // A service an engine subsystem offers (the physics queries, the advertising
  // service); none when this engine has no such subsystem.
  template <class T>
  T* service() const {
    return static_cast<T*>(findService(typeid(T)));
  }

  // The first step runs at once; later steps while the owner is active and
  // enabled. Routines and timers end with their owner.
  virtual void startRoutine(Component& owner, Routine routine) = 0;
  virtual void stopRoutines(Component& owner) = 0;
  virtual void repeat(Component& owner, float firstDelay, float period, std::function<void()> action) = 0;
  virtual void cancelRepeats(Component& owner) = 0;

 protected:
  friend class Object;
  virtual void* findService(const std::type_info& type) const = 0;
  // Called by objects when their state changes.
  virtual void objectActivated(Object& object) = 0;
  virtual void objectTagChanged(Object& object, const std::string& oldTag) = 0;
  virtual void componentAttached(Object& object, Component& component, const std::type_info& type, uint32_t steps) = 0;
};

}  // namespace ovr
