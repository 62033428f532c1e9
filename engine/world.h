// The engine's world: owns every object, drives the components' steps in the
// frame order, spawns and removes objects, changes scenes and runs routines.
#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input_state.h"
#include "engine/scene_catalog.h"
#include "engine/system.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace ovr {

class AsyncSceneLoad;
class FrameProfile;

// A template that includes itself, directly or through others.
class TemplateCycleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WorldOptions {
  float fixedStep = 0.02f;
  uint64_t seed = 1;
  int maxPhysicsStepsPerFrame = 8;
};

class World final : public Engine {
 public:
  World(const Registry& registry, SettingsStore& store, DebugLog& log, SceneCatalog catalog, WorldOptions options = {});
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One whole frame of dt seconds (before the time scale).
  void frame(float dt);
  // Replaces the current scene at once; throws std::runtime_error with the file, object and field at fault.
  void loadSceneNow(std::string_view name);
  // The next time `scene` loads, the shared generator starts again from `seed`
  // before the scene's objects come alive. A tool that measures scenes one by
  // one uses it so each scene's draws depend on the scene alone, not on what
  // the runs before it drew. Once only; a later call replaces a pending one.
  void reseedOnLoad(std::string_view scene, uint64_t seed) {
    reseedScene_ = std::string(scene);
    reseedValue_ = seed;
  }
  void addSystem(EngineSystem& system) { systems_.push_back(&system); }
  // Makes `service` reachable by components as Engine::service<T>().
  template <class T>
  void provideService(T& service) {
    for (Service& s : services_)
      if (*s.type == typeid(T)) {
        s.service = &service;
        return;
      }
    services_.push_back({&typeid(T), &service});
  }

  // Game time stands still while a hold is on, whatever the time scale: the window in the
  // background (from the input's focus) or a full-screen advert open (set by the advert system).
  void setAdvertHold(bool on) { advertHold_ = on; }
  bool timeHeld() const { return advertHold_ || !input_.focused(); }

  // The inspector's hand on game time, beside the game's own time scale (which it never
  // writes, so a game that paused itself stays paused): while paused no game time passes
  // until stepOneFrame lets exactly one frame through; the rate multiplies the game's scale.
  void setInspectorPause(bool paused) { inspectorPaused_ = paused; }
  bool inspectorPaused() const { return inspectorPaused_; }
  void stepOneFrame() { stepPending_ = true; }
  // From 0 to kMaxInspectorRate; anything else is brought within it.
  static constexpr float kMaxInspectorRate = 8;
  void setInspectorRate(float rate);
  float inspectorRate() const { return inspectorRate_; }
  // Times the components' steps and each system's part of every frame into `profile`; null stops.
  void setProfile(FrameProfile* profile);

  // Loads the current scene again from its file, with every template read afresh from
  // its own. Throws std::runtime_error with the file, object and field at fault, and
  // then the running scene and the templates stay exactly as they were.
  void reloadScene();
  // Templates a reload replaced that something alive still reaches (diagnostics and tests).
  size_t replacedTemplateCount() const { return replacedTemplates_.size(); }

  InputState& inputState() { return input_; }
  const Registry& registry() const { return registry_; }
  const SceneCatalog& catalog() const { return catalog_; }
  bool quitRequested() const { return quitRequested_; }
  double preciseTime() const { return now_; }
  // The seed the shared generator started from: with the script and the frame rate it replays the run.
  uint64_t seed() const { return options_.seed; }
  size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // Active objects per tag, for the runner's state.
  std::map<std::string, int> activeTagCounts() const;
  void activeWithTag(std::string_view tag, std::vector<Object*>& out) const { findAllWithTag(tag, out); }

  // Engine
  const GameTime& time() const override { return time_; }
  void setTimeScale(float scale) override { time_.timeScale = scale < 0 ? 0 : scale; }
  Random& random() override { return random_; }
  const Input& input() const override { return input_; }
  SettingsStore& store() override { return store_; }
  DebugLog& log() override { return log_; }
  Object& createObject(std::string_view name, Object* parent = nullptr) override;
  Object* spawn(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr) override;
  Object* spawn(const Object& original, Object* parent = nullptr) override;
  void prepareCopies(const Object& original, size_t count) override;
  Object* templateObject(std::string_view name) override;
  // Why a template file of that name was refused when it was asked for; empty if it was not.
  std::string templateFault(std::string_view name) const;
  void remove(Object& object, float delaySeconds = 0) override;
  void keepAcrossScenes(Object& object) override;
  Object* findWithTag(std::string_view tag) const override;
  void findAllWithTag(std::string_view tag, std::vector<Object*>& out) const override;
  void forEachWithTag(std::string_view tag, const std::function<bool(Object&)>& visit) const override;
  Object* find(std::string_view path) const override;
  void forEachComponent(const std::function<bool(Component&)>& visit) const override;
  // Every live component, active or not, in the order they came alive (a
  // removed one may have left an empty entry until the lists are compacted).
  const std::vector<Component*>& aliveComponents() const { return alive_; }
  bool loadScene(std::string_view name) override;
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name) override;
  const std::string& activeSceneName() const override { return sceneName_; }
  void quit() override { quitRequested_ = true; }
  void startRoutine(Component& owner, Routine routine) override;
  void stopRoutines(Component& owner) override;
  void repeat(Component& owner, float firstDelay, float period, std::function<void()> action) override;
  void cancelRepeats(Component& owner) override;

  // For the scene loader: objects that are built but not yet in the world.
  Object& newDetachedObject(std::string name);
  Component* addDetachedComponent(Object& object, const ClassInfo& info);
  Object& cloneDetached(const Object& original);
  // The template called name, loaded on first use; nullptr when no template
  // file has that name. Throws std::runtime_error for a template file that
  // does not load, or that includes itself (includedFrom names the file
  // whose include closes the circle).
  Object* loadTemplate(std::string_view name, const std::string& includedFrom);
  // Puts built objects into the world and brings the active ones alive.
  void adopt(std::vector<Object*>& roots);
  void destroyDetached(Object& root);

  // Runs one step of one component, turning a designer's slip into one error line.
  template <class F>
  void guarded(Component& c, F&& step) {
    try {
      step(c);
    } catch (...) {
      reportFault(c, std::current_exception());
    }
  }
  void reportFault(Component& c, std::exception_ptr fault);

 protected:
  void* findService(const std::type_info& type) const override {
    // A handful of services, asked for many times a frame: the same type_info
    // object is found by its address before any comparison of names.
    for (const Service& s : services_)
      if (s.type == &type) return s.service;
    for (const Service& s : services_)
      if (*s.type == type) return s.service;
    return nullptr;
  }
  void objectActivated(Object& object) override;
  void objectTagChanged(Object& object, const std::string& oldTag) override;
  void componentAttached(Object& object, Component& component, const std::type_info& type, uint32_t steps) override;

 private:
  struct PendingRoutine {
    Ref<Component> owner;
    Routine routine;
    double resumeAt = 0;
  };
  struct RepeatingTimer {
    Ref<Component> owner;
    double next = 0;
    float period = 0;
    std::function<void()> action;
  };

  // Spawned copies of a template that were removed, kept whole with their
  // components, so the next copy of that template allocates nothing.
  struct RetiredTree {
    const Object* from = nullptr;
    std::vector<std::unique_ptr<Object>> owners;  // in the order a copy is built
    bool fresh = false;  // built ahead and never alive: already a fresh copy, slots and all
  };
  using CloneMap = std::vector<std::pair<const EngineObject*, EngineObject*>>;

  void bringAlive(Object& object);
  void loadTree(Object& object);
  void moveIntoWorld(Object& root);
  void adoptOne(Object& root);
  Object& copyOf(const Object& original);
  bool recyclable(Object& root) const;
  static bool revivable(const Object& src);
  std::vector<Object*>& collectTree(Object& root);
  size_t takeRetiredSlot(size_t objects);
  void retireTree(Object& root);
  Object* reviveTree(const Object& original);
  bool sameShape(const Object& src, const std::vector<std::unique_ptr<Object>>& owners, size_t& at) const;
  Object& reviveOne(const Object& src, RetiredTree& tree, size_t& at);
  void tearDown(Object& object);
  void freeReplacedTemplates();
  void freeRetiredTree(size_t slot);
  void runFirstFrames();
  void runStep(std::vector<Component*>& list, void (Component::*step)());
  void runRoutinesAndTimers();
  void processRemovals();
  void destroyTree(Object& root);
  // Takes an object out of detached_ in constant time, by its slot there.
  std::unique_ptr<Object> takeDetached(Object& o);
  void purgeDestroyed();
  void compactLists();
  void changeScene(const std::string& name);
  void tagAdd(Object& o);
  // Room in the tag's list for `more` objects than it holds now, taken before play.
  void tagRoom(const std::string& tag, size_t more);
  void tagRemove(Object& o, const std::string& tag);
  Object& cloneTreeDetached(const Object& src, CloneMap& map);
  void remapReferences(Component& c, const CloneMap& map);
  void remapAll(CloneMap& map);
  void resumeRoutine(PendingRoutine& r);
  friend class AsyncSceneLoad;

  const Registry& registry_;
  SettingsStore& store_;
  DebugLog& log_;
  SceneCatalog catalog_;
  WorldOptions options_;
  SlotTable slots_;
  GameTime time_;
  double now_ = 0;
  double physicsAccumulator_ = 0;
  Random random_;
  InputState input_;
  std::vector<EngineSystem*> systems_;
  struct Service {
    const std::type_info* type;
    void* service;
  };
  std::vector<Service> services_;

  std::vector<std::unique_ptr<Object>> objects_;      // in the world, in creation order
  size_t releasedInWorld_ = 0;  // torn down since the last purge (some perhaps never in objects_)
  std::vector<std::unique_ptr<Object>> detached_;     // being built
  std::map<std::string, std::unique_ptr<Object>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> templateFaults_;
  // Templates a reload replaced that something alive still reaches: a copy spawned from
  // them, a reference in a live component, or a template that stays. The rest go at the
  // reload (freeReplacedTemplates), with the copies kept for their reuse.
  std::vector<std::unique_ptr<Object>> replacedTemplates_;
  std::vector<std::string> templatesLoading_;  // the templates being loaded, outermost first
  NameMap<std::vector<Object*>> tagIndex_;

  std::vector<Component*> alive_;  // every live component, in the order they came alive
  std::vector<Component*> frameList_, physicsList_, afterList_, pendingStart_;
  std::vector<Component*> startScratch_;  // reused by every frame's first frames
  std::vector<Object*> removalScratch_, removalSorted_;  // reused by every frame's removals
  std::vector<Object*> adoptStack_, treeScratch_;        // reused by every spawn and removal
  CloneMap cloneMap_;                                    // reused by every copy
  static constexpr size_t kObjectsAhead = 16384, kRemovalsAhead = 2048, kRetiredAhead = 1024, kSmallCopy = 4;
  std::vector<RetiredTree> retired_;
  std::vector<size_t> freeRetired_;
  std::unordered_map<const Object*, std::vector<size_t>> readyTrees_;  // by template
  bool listsNeedCompaction_ = false;
  std::vector<Ref<Object>> removals_;
  std::vector<PendingRoutine> routines_;
  std::vector<RepeatingTimer> timers_;

  std::string sceneName_;
  std::string pendingScene_;
  std::string reseedScene_;  // empty: no reseed pending
  uint64_t reseedValue_ = 0;
  std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
  bool quitRequested_ = false;
  bool advertHold_ = false;
  bool inRemoval_ = false;
  bool inspectorPaused_ = false;
  bool stepPending_ = false;
  float inspectorRate_ = 1;
  FrameProfile* profile_ = nullptr;
  size_t componentSection_ = 0;
  std::vector<size_t> systemSections_;  // the profile's section of each system, in order
};

}  // namespace ovr
