#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/access.h"
#include "engine/async_scene_load.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace ovr {

AsyncSceneLoad::AsyncSceneLoad(World& world, std::string name, bool known)
    : world_(world), name_(std::move(name)), failed_(!known) {}

void AsyncSceneLoad::advance() {
  if (failed_) return;
  switch (stage_) {
    case Stage::Requested: {
      auto path = world_.catalog().scenePath(name_);
      try {
        if (!path) throw std::runtime_error("SCENE: unknown scene '" + name_ + "'");
        readSceneFile(*path);  // fail early on a file that does not parse
        stage_ = Stage::Read;
        progress_ = 0.45f;
      } catch (const std::exception& e) {
        world_.log().line(e.what());
        failed_ = true;
      }
      break;
    }
    case Stage::Read:
      stage_ = Stage::Ready;
      progress_ = 0.9f;
      break;
    case Stage::Ready:
    case Stage::Finished: break;
  }
}

bool World::loadScene(std::string_view name) {
  if (!catalog_.hasScene(name)) {
    log_.line("SCENE: unknown scene '" + std::string(name) + "'");
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
  bool known = catalog_.hasScene(name);
  if (!known) log_.line("SCENE: unknown scene '" + std::string(name) + "'");
  auto load = std::make_shared<AsyncSceneLoad>(*this, std::string(name), known);
  if (known) asyncLoads_.push_back(load);
  return load;
}

void World::changeScene(const std::string& name) {
  try {
    loadSceneNow(name);
    for (auto& load : asyncLoads_)
      if (load->sceneName() == name && load->readyToActivate()) load->markDone();
  } catch (const std::exception& e) {
    // The current scene stays: a broken file never leaves the player in an empty world.
    log_.line(e.what());
    for (auto& load : asyncLoads_)
      if (load->sceneName() == name) load->markFailed();
  }
}

void World::loadSceneNow(std::string_view name) {
  auto path = catalog_.scenePath(name);
  if (!path) throw std::runtime_error("SCENE: unknown scene '" + std::string(name) + "'");
  nlohmann::json doc = readSceneFile(*path);
  std::vector<Object*> roots = buildSceneObjects(*this, doc, path->string());

  // The old scene goes, except what was kept across scenes.
  for (auto& o : objects_)
    if (o && o->slotTable() && !o->parent() && !ObjectAccess::kept(*o)) destroyTree(*o);
  purgeDestroyed();
  compactLists();
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r.owner; }),
                  routines_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t.owner; }), timers_.end());

  sceneName_ = std::string(name);
  for (EngineSystem* s : systems_) s->sceneChanged(*this);
  adopt(roots);
}

}  // namespace ovr
