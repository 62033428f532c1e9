#include "engine/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/access.h"
#include "engine/async_scene_load.h"
#include "engine/frame_profile.h"

namespace ovr {

World::World(const Registry& registry, SettingsStore& store, DebugLog& log, SceneCatalog catalog, WorldOptions options)
    : registry_(registry), store_(store), log_(log), catalog_(std::move(catalog)), options_(options),
      random_(options.seed) {
  time_.fixedDeltaTime = options.fixedStep;
  // The lists a crowd grows are given a crowd's room before play, so the frame
  // in which a level reaches its largest crowd allocates nothing.
  objects_.reserve(kObjectsAhead);
  for (auto* list : {&alive_, &frameList_, &physicsList_, &afterList_, &pendingStart_, &startScratch_})
    list->reserve(kObjectsAhead);
  removals_.reserve(kRemovalsAhead);
  removalScratch_.reserve(kRemovalsAhead);
  removalSorted_.reserve(kRemovalsAhead);
  // Places to keep removed copies in, each with room for a small copy's
  // objects: the frame that first keeps more of them than ever before allocates nothing.
  retired_.resize(kRetiredAhead);
  freeRetired_.reserve(kRetiredAhead * 2);
  for (size_t i = kRetiredAhead; i-- > 0;) {
    retired_[i].owners.reserve(kSmallCopy);
    freeRetired_.push_back(i);
  }
}

World::~World() {
  inRemoval_ = true;
  for (auto& o : objects_)
    if (o && o->slotTable() && !o->parent()) destroyTree(*o);
  for (auto& d : detached_)
    if (d && d->slotTable() && !d->parent()) destroyTree(*d);
  purgeDestroyed();
  for (auto& [name, t] : templates_) destroyTree(*t);
  for (auto& t : replacedTemplates_) destroyTree(*t);
}

std::string EngineSystem::profileName() const {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
  std::free(demangled);
  // The class's own name reads best in a panel: "PhysicsSystem", not "ovr::PhysicsSystem".
  if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void World::setInspectorRate(float rate) {
  inspectorRate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, kMaxInspectorRate) : 1.0f;
}

void World::setProfile(FrameProfile* profile) {
  profile_ = profile;
  systemSections_.clear();
  if (!profile_) return;
  componentSection_ = profile_->section("components");
  for (EngineSystem* s : systems_) systemSections_.push_back(profile_->section(s->profileName()));
}

void World::frame(float dt) {
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  // The inspector's pause holds game time back as the game's own holds do, but leaves
  // `held` alone: a level must not open its pause menu under the inspector.
  const bool inspectorStill = inspectorPaused_ && !std::exchange(stepPending_, false);
  time_.deltaTime = timeHeld() || inspectorStill ? 0 : dt * time_.timeScale * inspectorRate_;
  time_.held = timeHeld();
  now_ += time_.deltaTime;
  time_.time = static_cast<float>(now_);

  // Profiling reads the wall clock for the frame panel only; game logic never sees it.
  const bool profiling = profile_ && systemSections_.size() == systems_.size();
  if (profiling) profile_->beginFrame();
  using Clock = std::chrono::steady_clock;
  const auto timedSystems = [&](auto&& each) {
    for (size_t i = 0; i < systems_.size(); ++i) {
      if (!profiling) {
        each(*systems_[i]);
        continue;
      }
      const auto start = Clock::now();
      each(*systems_[i]);
      profile_->add(systemSections_[i], millisecondsSince(start));
    }
  };
  const auto timedComponents = [&](auto&& work) {
    if (!profiling) return work();
    const auto start = Clock::now();
    work();
    profile_->add(componentSection_, millisecondsSince(start));
  };

  timedSystems([&](EngineSystem& s) { s.frameBegin(*this); });
  timedComponents([&] { runFirstFrames(); });

  physicsAccumulator_ += time_.deltaTime;
  int steps = 0;
  const float frameDelta = time_.deltaTime;
  while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < options_.maxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inPhysicsStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    timedComponents([&] { runStep(physicsList_, &Component::onPhysicsStep); });
    timedSystems([&](EngineSystem& s) { s.physicsStep(*this, time_.fixedDeltaTime); });
    time_.inPhysicsStep = false;
    time_.deltaTime = frameDelta;
  }
  // A frame that could not keep up drops the rest instead of spiralling.
  if (steps == options_.maxPhysicsStepsPerFrame) physicsAccumulator_ = 0;

  timedComponents([&] {
    runStep(frameList_, &Component::onFrame);
    runRoutinesAndTimers();
    runStep(afterList_, &Component::onAfterFrame);
  });
  timedSystems([&](EngineSystem& s) { s.frameLate(*this); });

  timedComponents([&] { processRemovals(); });
  // A load that became ready last frame replaces the scene now; the rest move on one stage.
  std::string next = std::exchange(pendingScene_, {});
  for (auto& load : asyncLoads_)
    if (load->readyToActivate()) next = load->sceneName();
  for (auto& load : asyncLoads_) load->advance();
  if (!next.empty()) changeScene(next);
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(),
                                   [](const auto& l) { return l->done() || l->failed(); }),
                    asyncLoads_.end());
  compactLists();
}

// Works from the parent down and can be called again at will: components already alive are
// skipped, so only new ones and newly active branches are entered.
void World::bringAlive(Object& object) {
  if (!object.activeInHierarchy() || !ObjectAccess::inWorld(object)) return;
  // Index loop: onAlive may add components to this very object.
  auto& comps = ObjectAccess::components(object);
  for (size_t i = 0; i < comps.size(); ++i) {
    Component& c = *comps[i];
    if (ComponentAccess::alive(c)) continue;
    ComponentAccess::setAlive(c);
    alive_.push_back(&c);
    uint32_t steps = ComponentAccess::steps(c);
    if (steps & kStepFrame) frameList_.push_back(&c);
    if (steps & kStepPhysics) physicsList_.push_back(&c);
    if (steps & kStepAfterFrame) afterList_.push_back(&c);
    pendingStart_.push_back(&c);
    // Systems hear of the component before its onAlive runs, so what they set up for it is already
    // there.
    for (EngineSystem* s : systems_) s->componentAlive(c);
    guarded(c, [](Component& x) { x.onAlive(); });
    // onAlive may have switched the object off. The remaining components and children then wait
    // for the next activation.
    if (!object.activeInHierarchy()) return;
  }
  auto& children = object.transform().children();
  for (size_t i = 0; i < children.size(); ++i) bringAlive(children[i]->object());
}

void World::objectActivated(Object& object) { bringAlive(object); }

void World::componentAttached(Object& object, Component& component, const std::type_info& type, uint32_t steps) {
  const ClassInfo* info = registry_.find(type);
  ComponentAccess::bind(component, object, info, steps);
  component.attachSlot(&slots_);
  // A component added to an object still being built waits until the object is adopted.
  if (ObjectAccess::inWorld(object)) bringAlive(object);
}

void World::runFirstFrames() {
  if (pendingStart_.empty()) return;
  // Swapped with a kept buffer, so a frame of new bullets allocates nothing here.
  std::vector<Component*>& due = startScratch_;
  due.clear();
  due.swap(pendingStart_);
  // pendingStart_ is empty by now, so components that come alive during these calls queue there
  // for the next frame.
  for (Component* c : due) {
    if (!c) continue;
    // A component whose object is inactive waits for its first frame until it is active.
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(c);
      continue;
    }
    // Marked before the call, so a first frame that throws is reported once and not run again.
    ComponentAccess::setStarted(*c);
    guarded(*c, [](Component& x) { x.onFirstFrame(); });
  }
}

void World::runStep(std::vector<Component*>& list, void (Component::*step)()) {
  // Components that come alive during the step join it on the next frame.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // The started test keeps any step from running before the component's onFirstFrame.
    if (!c || !ComponentAccess::started(*c) || !c->isActiveAndEnabled()) continue;
    try {
      (c->*step)();
    } catch (...) {
      reportFault(*c, std::current_exception());
    }
  }
}

// Must run before removed components are deleted, because the test reads their removed mark
// through the listed pointers.
void World::compactLists() {
  if (!listsNeedCompaction_) return;
  listsNeedCompaction_ = false;
  auto drop = [](std::vector<Component*>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](Component* c) { return !c || ComponentAccess::removed(*c); }), v.end());
  };
  drop(alive_);
  drop(frameList_);
  drop(physicsList_);
  drop(afterList_);
  drop(pendingStart_);
}

void World::forEachComponent(const std::function<bool(Component&)>& visit) const {
  // The loop holds iterators into alive_, so visit must not bring components alive. Returning
  // false ends the walk.
  for (Component* c : alive_)
    if (c && c->isActiveAndEnabled() && !visit(*c)) return;
}

}  // namespace ovr
