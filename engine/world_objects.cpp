#include <algorithm>
#include <limits>

#include "engine/access.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace ovr {
namespace {
constexpr double kNoRemoval = std::numeric_limits<double>::infinity();
constexpr size_t kNoTagSlot = static_cast<size_t>(-1);
}  // namespace

Object& World::newDetachedObject(std::string name) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object& o = *owned;
  o.attachSlot(&slots_);
  ObjectAccess::removalDue(o) = kNoRemoval;
  detached_.push_back(std::move(owned));
  return o;
}

Component* World::addDetachedComponent(Object& object, const ClassInfo& info) {
  auto owned = info.create();
  Component* c = owned.get();
  ObjectAccess::components(object).push_back(std::move(owned));
  ComponentAccess::bind(*c, object, &info, info.steps);
  c->attachSlot(&slots_);
  return c;
}

Object& World::createObject(std::string_view name, Object* parent) {
  Object& o = newDetachedObject(std::string(name));
  if (parent) o.transform().setParent(&parent->transform(), false);
  std::vector<Object*> roots{&o};
  adopt(roots);
  return o;
}

Object& World::cloneTreeDetached(const Object& src, std::unordered_map<const EngineObject*, EngineObject*>& map) {
  Object& dst = newDetachedObject(src.name());
  map[&src] = &dst;
  dst.setTag(src.tag());
  dst.setLayer(src.layer());
  ObjectAccess::setActiveSelfQuietly(dst, src.activeSelf());
  Transform& t = dst.transform();
  t.setLocalPosition(src.transform().localPosition());
  t.setLocalRotation(src.transform().localRotation());
  t.setLocalScale(src.transform().localScale());
  for (const auto& c : src.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;  // only registered classes can be copied
    Component* copy = addDetachedComponent(dst, *info);
    for (const FieldInfo& f : info->fields) f.copy(*copy, *c);
    copy->setEnabled(c->enabled());
    map[c.get()] = copy;
  }
  for (Transform* child : src.transform().children()) {
    Object& cc = cloneTreeDetached(child->object(), map);
    cc.transform().setParent(&t, false);
  }
  return dst;
}

void World::remapReferences(Component& c, const std::unordered_map<const EngineObject*, EngineObject*>& map) {
  auto remap = [&](RefBase& ref) {
    if (EngineObject* target = ref.target())
      if (auto it = map.find(target); it != map.end()) ref.assignUnchecked(it->second);
  };
  for (const FieldInfo& f : c.classInfo()->fields) {
    if (f.kind != FieldKind::ObjectRef && f.kind != FieldKind::ComponentRef && f.kind != FieldKind::Binding) continue;
    void* at = f.address(c);
    auto one = [&](void* p) {
      if (f.kind == FieldKind::Binding)
        remap(static_cast<Binding*>(p)->target);
      else
        remap(*static_cast<RefBase*>(p));
    };
    if (f.isList) {
      for (size_t i = 0, n = f.listSize(at); i < n; ++i) one(f.listElement(at, i));
    } else {
      one(at);
    }
  }
}

Object& World::cloneDetached(const Object& original) {
  std::unordered_map<const EngineObject*, EngineObject*> map;
  Object& root = cloneTreeDetached(original, map);
  for (auto& [from, to] : map)
    if (auto* c = dynamic_cast<Component*>(to); c && c->classInfo()) remapReferences(*c, map);
  return root;
}

void World::adopt(std::vector<Object*>& roots) {
  // Move the built objects (roots and all their descendants) into the world.
  std::vector<Object*> all;
  for (Object* r : roots) {
    std::vector<Object*> stack{r};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      all.push_back(o);
      for (Transform* c : o->transform().children()) stack.push_back(&c->object());
    }
  }
  for (Object* o : all) {
    auto it = std::find_if(detached_.begin(), detached_.end(), [o](const auto& d) { return d.get() == o; });
    if (it == detached_.end()) continue;
    objects_.push_back(std::move(*it));
    detached_.erase(it);
    ObjectAccess::setInWorld(*o, true);
    tagAdd(*o);
  }
  for (Object* r : roots) ObjectAccess::refreshActive(*r);
  for (Object* r : roots) bringAlive(*r);
}

void World::destroyDetached(Object& root) {
  destroyTree(root);
  purgeDestroyed();
}

Object* World::spawn(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  Object& o = cloneDetached(original);
  if (parent) o.transform().setParent(&parent->transform(), false);
  o.transform().setPositionAndRotation(position, rotation);
  std::vector<Object*> roots{&o};
  adopt(roots);
  return &o;
}

Object* World::spawn(const Object& original, Object* parent) {
  Object& o = cloneDetached(original);
  if (parent) o.transform().setParent(&parent->transform(), false);
  std::vector<Object*> roots{&o};
  adopt(roots);
  return &o;
}

Object* World::templateObject(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  auto path = catalog_.templatePath(name);
  if (!path) {
    log_.line("SCENE: unknown template '" + std::string(name) + "'");
    return nullptr;
  }
  try {
    Object& root = loadTemplateFile(*this, *path);
    auto it = std::find_if(detached_.begin(), detached_.end(), [&](const auto& d) { return d.get() == &root; });
    // The template's descendants stay in detached_ only as owners; mark the whole tree as template.
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      ObjectAccess::setTemplate(*o, true);
      ObjectAccess::refreshActive(*o);
      for (Transform* c : o->transform().children()) stack.push_back(&c->object());
    }
    auto owned = std::move(*it);
    detached_.erase(it);
    Object* raw = owned.get();
    templates_.emplace(std::string(name), std::move(owned));
    return raw;
  } catch (const std::exception& e) {
    log_.line(e.what());
    templateFaults_.insert_or_assign(std::string(name), e.what());
    return nullptr;
  }
}

std::string World::templateFault(std::string_view name) const {
  auto it = templateFaults_.find(name);
  return it == templateFaults_.end() ? std::string() : it->second;
}

void World::remove(Object& object, float delaySeconds) {
  double due = now_ + (delaySeconds > 0 ? delaySeconds : 0);
  double& current = ObjectAccess::removalDue(object);
  if (due >= current) return;  // a pending removal is never moved later
  current = due;
  ObjectAccess::setRemovalPending(object);
  removals_.emplace_back(&object);
}

void World::processRemovals() {
  if (removals_.empty()) return;
  std::vector<Object*>& due = removalScratch_;
  due.clear();
  size_t keep = 0;
  for (size_t i = 0; i < removals_.size(); ++i) {
    Object* o = removals_[i].get();
    if (!o) continue;
    if (ObjectAccess::removalDue(*o) <= now_ + 1e-5) {
      due.push_back(o);
    } else {
      removals_[keep++] = removals_[i];
    }
  }
  removals_.resize(keep);
  if (due.empty()) return;
  // Looked up in a sorted copy, so a thousand removals in a frame cost no search
  // of each against all; removed in the order asked, so every run removes alike.
  std::vector<Object*>& sorted = removalSorted_;
  sorted.assign(due.begin(), due.end());
  std::sort(sorted.begin(), sorted.end());
  // A child and its parent may both be due: remove each tree once, from its top.
  for (Object* o : due) {
    if (!o->slotTable()) continue;  // asked twice, or gone with its parent already
    bool ancestorDue = false;
    for (Object* p = o->parent(); p && !ancestorDue; p = p->parent())
      ancestorDue = std::binary_search(sorted.begin(), sorted.end(), p);
    if (!ancestorDue) destroyTree(*o);
  }
  purgeDestroyed();
}

void World::destroyTree(Object& root) {
  // Children first, so no component sees a parent that is half gone.
  while (root.transform().childCount() > 0) destroyTree(root.transform().child(root.transform().childCount() - 1)->object());
  for (auto& c : ObjectAccess::components(root)) {
    if (ComponentAccess::alive(*c)) {
      for (EngineSystem* s : systems_) s->componentRemoved(*c);
      // The step lists drop it in one pass before the object is deleted.
      ComponentAccess::setRemoved(*c);
      listsNeedCompaction_ = true;
    }
    try {
      c->onRemoved();
    } catch (...) {
      reportFault(*c, std::current_exception());
    }
    c->releaseSlot();
  }
  if (ObjectAccess::inWorld(root)) tagRemove(root, root.tag());
  root.transform().setParent(nullptr, false);
  root.releaseSlot();
}

void World::purgeDestroyed() {
  compactLists();
  // Destroyed objects have let go of their slots; delete them in one pass.
  auto gone = [](const std::unique_ptr<Object>& p) { return !p || !p->slotTable(); };
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), gone), objects_.end());
  detached_.erase(std::remove_if(detached_.begin(), detached_.end(), gone), detached_.end());
}

void World::keepAcrossScenes(Object& object) {
  Object* root = &object;
  if (object.parent()) object.transform().setParent(nullptr, true);
  ObjectAccess::setKept(*root);
}

void World::tagAdd(Object& o) {
  if (o.tag().empty() || ObjectAccess::isTemplate(o)) return;
  auto it = tagIndex_.find(o.tag());
  if (it == tagIndex_.end()) it = tagIndex_.emplace(o.tag(), std::vector<Object*>{}).first;
  ObjectAccess::tagSlot(o) = it->second.size();
  it->second.push_back(&o);
}

void World::tagRemove(Object& o, const std::string& tag) {
  size_t& slot = ObjectAccess::tagSlot(o);
  if (slot == kNoTagSlot) return;
  auto it = tagIndex_.find(tag);
  if (it != tagIndex_.end() && slot < it->second.size() && it->second[slot] == &o) {
    auto& bucket = it->second;
    bucket[slot] = bucket.back();
    ObjectAccess::tagSlot(*bucket[slot]) = slot;
    bucket.pop_back();
  }
  slot = kNoTagSlot;
}

void World::objectTagChanged(Object& object, const std::string& oldTag) {
  if (!ObjectAccess::inWorld(object)) return;
  tagRemove(object, oldTag);
  tagAdd(object);
}

Object* World::findWithTag(std::string_view tag) const {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

void World::findAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return;
  for (Object* o : it->second)
    if (o->activeInHierarchy()) out.push_back(o);
}

std::map<std::string, int> World::activeTagCounts() const {
  std::map<std::string, int> counts;
  for (const auto& [tag, bucket] : tagIndex_) {
    if (tag == "Untagged") continue;
    int n = 0;
    for (Object* o : bucket) n += o->activeInHierarchy() ? 1 : 0;
    if (n > 0) counts[tag] = n;
  }
  return counts;
}

Object* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || o->parent() || o->name() != rootName) continue;
    Transform* t = slash == std::string_view::npos ? &o->transform() : o->transform().find(path.substr(slash + 1));
    if (t && t->object().activeInHierarchy()) return &t->object();
  }
  return nullptr;
}

}  // namespace ovr
