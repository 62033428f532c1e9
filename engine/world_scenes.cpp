#include <algorithm>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "engine/access.h"
#include "engine/async_scene_load.h"
#include "engine/component_references.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace ovr {

AsyncSceneLoad::AsyncSceneLoad(World& world, std::string name, bool known)
    : world_(world), name_(std::move(name)), failed_(!known) {}

void AsyncSceneLoad::readSlice() {
  std::size_t want = std::min(kSliceBytes, size_ - text_.size());
  std::size_t at = text_.size();
  text_.resize(at + want);
  file_.read(text_.data() + at, static_cast<std::streamsize>(want));
  text_.resize(at + static_cast<std::size_t>(file_.gcount()));
  // A file cut short while it was read ends the reading where it stopped; the parse then says what is wrong.
  if (static_cast<std::size_t>(file_.gcount()) < want) size_ = text_.size();
  progress_ = text_.size() >= size_ ? 0.8f : 0.8f * static_cast<float>(text_.size()) / static_cast<float>(size_);
  if (text_.size() >= size_) stage_ = Stage::Read;
}

void AsyncSceneLoad::advance() {
  if (failed_) return;
  try {
    switch (stage_) {
      case Stage::Requested: {
        auto path = world_.catalog().scenePath(name_);
        if (!path) throw std::runtime_error("SCENE: unknown scene '" + name_ + "'");
        path_ = path->string();
        file_.open(*path, std::ios::binary);
        if (!file_) throw std::runtime_error(path_ + ": cannot open the file");
        file_.seekg(0, std::ios::end);
        size_ = static_cast<std::size_t>(std::max<std::streamoff>(file_.tellg(), 0));
        file_.seekg(0);
        stage_ = Stage::Reading;
        readSlice();
        break;
      }
      case Stage::Reading: readSlice(); break;
      case Stage::Read:
        file_.close();
        // Fail early on a file that does not parse. Accepting builds nothing; only
        // a refused file goes through the scene parser, for the load's own message.
        if (!nlohmann::json::accept(text_)) parseSceneText(text_, path_);
        std::string().swap(text_);
        stage_ = Stage::Ready;
        progress_ = 0.9f;
        break;
      case Stage::Ready:
      case Stage::Finished: break;
    }
  } catch (const std::exception& e) {
    world_.log().line(e.what());
    failed_ = true;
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
  if (!reseedScene_.empty() && reseedScene_ == name) {
    random_.setSeed(reseedValue_);
    reseedScene_.clear();
  }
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

void World::reloadScene() {
  if (sceneName_.empty()) throw std::runtime_error("SCENE: no scene is loaded to reload");
  // Templates load afresh as the scene names them; the old ones wait aside until the
  // new scene is built, and come back untouched if it is not.
  auto oldTemplates = std::exchange(templates_, {});
  auto oldFaults = std::exchange(templateFaults_, {});
  try {
    loadSceneNow(sceneName_);
  } catch (...) {
    for (auto& [name, t] : templates_) destroyTree(*t);
    purgeDestroyed();
    templates_ = std::move(oldTemplates);
    templateFaults_ = std::move(oldFaults);
    throw;
  }
  for (auto& [name, t] : oldTemplates) replacedTemplates_.push_back(std::move(t));
  freeReplacedTemplates();
}

void World::freeReplacedTemplates() {
  if (replacedTemplates_.empty()) return;
  // Which replaced template each of their objects and components belongs to.
  std::unordered_map<const EngineObject*, size_t> owner;
  const auto eachInTree = [](Object& root, auto&& visit) {
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      visit(*o);
      for (Transform* c : o->transform().children()) stack.push_back(&c->object());
    }
  };
  for (size_t i = 0; i < replacedTemplates_.size(); ++i)
    eachInTree(*replacedTemplates_[i], [&](Object& o) {
      owner.emplace(&o, i);
      for (const auto& c : o.components()) owner.emplace(c.get(), i);
    });
  // A replaced template stays while something alive reaches it: a copy spawned from it
  // (its end would hand the copy back to the template's kept copies), a reference in a
  // live component (a gun kept across scenes spawns from it), or a template that stays
  // and names it.
  std::vector<char> reached(replacedTemplates_.size(), 0);
  std::vector<size_t> toScan;
  const auto reach = [&](const EngineObject* e) {
    auto it = e ? owner.find(e) : owner.end();
    if (it == owner.end() || reached[it->second]) return;
    reached[it->second] = 1;
    toScan.push_back(it->second);
  };
  const auto scan = [&](Object& o) {
    reach(ObjectAccess::spawnedFrom(o));
    for (const auto& c : ObjectAccess::components(o))
      if (c->classInfo()) forEachReference(*c, [&](RefBase& ref) { reach(ref.target()); });
  };
  for (auto& o : objects_)
    if (o && o->slotTable()) scan(*o);
  // Being built: a copy on its way in. The templates' own descendants wait here too.
  for (auto& o : detached_)
    if (o && o->slotTable() && !ObjectAccess::isTemplate(*o)) scan(*o);
  for (auto& [name, t] : templates_) eachInTree(*t, scan);
  while (!toScan.empty()) {
    const size_t i = toScan.back();
    toScan.pop_back();
    eachInTree(*replacedTemplates_[i], scan);
  }

  size_t keep = 0;
  for (size_t i = 0; i < replacedTemplates_.size(); ++i) {
    if (reached[i]) {
      replacedTemplates_[keep++] = std::move(replacedTemplates_[i]);
      continue;
    }
    Object& gone = *replacedTemplates_[i];
    // Its kept copies can never be revived again: nothing will ask for this template.
    if (auto ready = readyTrees_.find(&gone); ready != readyTrees_.end()) {
      for (const size_t slot : ready->second) freeRetiredTree(slot);
      readyTrees_.erase(ready);
    }
    destroyTree(gone);
    replacedTemplates_[i].reset();
  }
  replacedTemplates_.resize(keep);
  purgeDestroyed();
}

void World::freeRetiredTree(size_t slot) {
  RetiredTree& tree = retired_[slot];
  if (tree.fresh && !tree.owners.empty()) {
    // Built ahead and never alive, it still holds its slots: it goes as a copy being built would.
    Object& root = *tree.owners.front();
    for (auto& owned : tree.owners) {
      ObjectAccess::detachedSlot(*owned) = detached_.size();
      detached_.push_back(std::move(owned));
    }
    destroyTree(root);
  }
  // The list keeps its room for the next copy retired into this place.
  tree.owners.clear();
  tree.from = nullptr;
  tree.fresh = false;
  freeRetired_.push_back(slot);
}

}  // namespace ovr
