#include "engine/world.h"

#include <algorithm>

#include "engine/access.h"
#include "engine/async_scene_load.h"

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
}

void World::frame(float dt) {
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = timeHeld() ? 0 : dt * time_.timeScale;
  time_.held = timeHeld();
  now_ += time_.deltaTime;
  time_.time = static_cast<float>(now_);

  for (EngineSystem* s : systems_) s->frameBegin(*this);
  runFirstFrames();

  physicsAccumulator_ += time_.deltaTime;
  int steps = 0;
  const float frameDelta = time_.deltaTime;
  while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < options_.maxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inPhysicsStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    runStep(physicsList_, &Component::onPhysicsStep);
    for (EngineSystem* s : systems_) s->physicsStep(*this, time_.fixedDeltaTime);
    time_.inPhysicsStep = false;
    time_.deltaTime = frameDelta;
  }
  // A frame that could not keep up drops the rest instead of spiralling.
  if (steps == options_.maxPhysicsStepsPerFrame) physicsAccumulator_ = 0;

  runStep(frameList_, &Component::onFrame);
  runRoutinesAndTimers();
  runStep(afterList_, &Component::onAfterFrame);
  for (EngineSystem* s : systems_) s->frameLate(*this);

  processRemovals();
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
    for (EngineSystem* s : systems_) s->componentAlive(c);
    guarded(c, [](Component& x) { x.onAlive(); });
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
  if (ObjectAccess::inWorld(object)) bringAlive(object);
}

void World::runFirstFrames() {
  if (pendingStart_.empty()) return;
  // Swapped with a kept buffer, so a frame of new bullets allocates nothing here.
  std::vector<Component*>& due = startScratch_;
  due.clear();
  due.swap(pendingStart_);
  for (Component* c : due) {
    if (!c) continue;
    // A component whose object is inactive waits for its first frame until it is active.
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(c);
      continue;
    }
    ComponentAccess::setStarted(*c);
    guarded(*c, [](Component& x) { x.onFirstFrame(); });
  }
}

void World::runStep(std::vector<Component*>& list, void (Component::*step)()) {
  // Components that come alive during the step join it on the next frame.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !ComponentAccess::started(*c) || !c->isActiveAndEnabled()) continue;
    try {
      (c->*step)();
    } catch (...) {
      reportFault(*c, std::current_exception());
    }
  }
}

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
  for (Component* c : alive_)
    if (c && c->isActiveAndEnabled() && !visit(*c)) return;
}

}  // namespace ovr
