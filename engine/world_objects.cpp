#include <algorithm>
#include <limits>
#include <utility>

#include "engine/access.h"
#include "engine/bounded_json.h"
#include "engine/component_references.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace ovr {
namespace {
// Any finite due time is earlier than this, so the first call of remove for an object always takes
// effect.
constexpr double kNoRemoval = std::numeric_limits<double>::infinity();
// The largest size_t serves as "no index", since no vector gets that long.
constexpr size_t kNoTagSlot = static_cast<size_t>(-1);
constexpr size_t kNotRetired = static_cast<size_t>(-1);
constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

Object& World::newDetachedObject(std::string name) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object& o = *owned;
  o.attachSlot(&slots_);
  ObjectAccess::removalDue(o) = kNoRemoval;
  // The object remembers its place in detached_, which lets takeDetached find it without a search.
  // Code that moves entries there must update this number.
  ObjectAccess::detachedSlot(o) = detached_.size();
  detached_.push_back(std::move(owned));
  return o;
}

std::unique_ptr<Object> World::takeDetached(Object& o) {
  const size_t slot = ObjectAccess::detachedSlot(o);
  // The remembered slot can be out of date for an object that has left detached_, so the entry
  // itself is compared. On a mismatch nothing changes and the caller gets null.
  if (slot >= detached_.size() || detached_[slot].get() != &o) return nullptr;
  std::unique_ptr<Object> owned = std::move(detached_[slot]);
  // The last one moves into the gap: no search, no shifting.
  if (slot + 1 != detached_.size()) {
    detached_[slot] = std::move(detached_.back());
    // With three objects in the list, taking slot 0 moves the one from slot 2 there, and that
    // object must now remember 0.
    ObjectAccess::detachedSlot(*detached_[slot]) = slot;
  }
  detached_.pop_back();
  ObjectAccess::detachedSlot(o) = kNoSlot;
  return owned;
}

// The component is bound and gets its slot but is not alive yet; bringAlive sees to that once the
// object is in the world.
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
  // The parent is set before adoption, so the object's active state already takes the parent's
  // into account when onAlive is due.
  if (parent) o.transform().setParent(&parent->transform(), false);
  adoptOne(o);
  return o;
}

// Copies depth first, the object and then each child's subtree, and notes every original with its
// copy in map. Copied reference fields still point at the originals until remapAll has run.
// Retired trees are stored in the same order, so a change here must be matched in retireTree,
// sameShape and reviveOne.
Object& World::cloneTreeDetached(const Object& src, CloneMap& map) {
  Object& dst = newDetachedObject(src.name());
  map.emplace_back(&src, &dst);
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
    map.emplace_back(c.get(), copy);
  }
  for (Transform* child : src.transform().children()) {
    Object& cc = cloneTreeDetached(child->object(), map);
    cc.transform().setParent(&t, false);
  }
  return dst;
}

void World::remapReferences(Component& c, const CloneMap& map) {
  forEachReference(c, [&](RefBase& ref) {
    EngineObject* target = ref.target();
    if (!target) return;
    auto it = std::lower_bound(map.begin(), map.end(), target, [](const auto& e, const EngineObject* t) { return e.first < t; });
    if (it != map.end() && it->first == target) ref.assignUnchecked(it->second);
  });
}

void World::remapAll(CloneMap& map) {
  // Sorted by original, so each reference is looked up without a hash map built per copy.
  std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The map pairs objects as well as components, but only components of registered classes have
  // fields to go through.
  for (auto& [from, to] : map)
    if (auto* c = dynamic_cast<Component*>(to); c && c->classInfo()) remapReferences(*c, map);
}

Object& World::cloneDetached(const Object& original) {
  // The buffer is shared by all copies, so its pairs are of use only until the next copy starts.
  cloneMap_.clear();
  Object& root = cloneTreeDetached(original, cloneMap_);
  remapAll(cloneMap_);
  return root;
}

void World::moveIntoWorld(Object& root) {
  // The built object and all its descendants leave detached_ for the world.
  std::vector<Object*>& stack = adoptStack_;
  stack.clear();
  stack.push_back(&root);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // A parent enters objects_ before its descendants, but the stack takes the last child first: A
    // with children B and C enters as A, C, B.
    for (Transform* c : o->transform().children()) stack.push_back(&c->object());
    std::unique_ptr<Object> owned = takeDetached(*o);
    // An object that is not in detached_, such as one already in the world, is not entered twice;
    // its children are still visited.
    if (!owned) continue;
    objects_.push_back(std::move(owned));
    ObjectAccess::setInWorld(*o, true);
    tagAdd(*o);
  }
}

void World::adopt(std::vector<Object*>& roots) {
  for (Object* r : roots) moveIntoWorld(*r);
  for (Object* r : roots) ObjectAccess::refreshActive(*r);
  // Every component of the scene, the inactive arrangements' too, takes its
  // room before anything comes alive.
  for (Object* r : roots) loadTree(*r);
  for (Object* r : roots) bringAlive(*r);
}

// In the file's order: an object's components, then its children's.
void World::loadTree(Object& object) {
  for (auto& c : ObjectAccess::components(object)) guarded(*c, [](Component& x) { x.onLoaded(); });
  for (Transform* child : object.transform().children()) loadTree(child->object());
}

void World::adoptOne(Object& root) {
  moveIntoWorld(root);
  ObjectAccess::refreshActive(root);
  bringAlive(root);
}

void World::destroyDetached(Object& root) {
  destroyTree(root);
  // destroyTree only tears down; the purge frees the memory at once instead of at the next round
  // of removals.
  purgeDestroyed();
}

Object& World::copyOf(const Object& original) {
  // A revived copy is renewed as a fresh one, so it is linked to its template
  // again: else it would be destroyed at its end and the next spawn built anew.
  Object* again = reviveTree(original);
  Object& o = again ? *again : cloneDetached(original);
  if (ObjectAccess::isTemplate(original)) ObjectAccess::spawnedFrom(o) = &original;
  return o;
}

Object* World::spawn(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  Object& o = copyOf(original);
  if (parent) o.transform().setParent(&parent->transform(), false);
  // Placed after the parent is set and before adoption, so onAlive already sees the final pose.
  o.transform().setPositionAndRotation(position, rotation);
  adoptOne(o);
  return &o;
}

Object* World::spawn(const Object& original, Object* parent) {
  Object& o = copyOf(original);
  if (parent) o.transform().setParent(&parent->transform(), false);
  adoptOne(o);
  return &o;
}

// Turns a failed load into a log line, a stored reason for templateFault and a null result.
// loadTemplate itself throws, so that an including file's load fails with it.
Object* World::templateObject(std::string_view name) {
  try {
    Object* t = loadTemplate(name, catalog_.templatePath(name).value_or("").string());
    if (!t) log_.line("SCENE: unknown template '" + briefText(name) + "'");
    return t;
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

Object* World::loadTemplate(std::string_view name, const std::string& includedFrom) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  auto path = catalog_.templatePath(name);
  if (!path) return nullptr;
  // A template met again while it is still being loaded would be loaded
  // without end; its names are plain and short, so the chain is too.
  constexpr size_t kMaxNesting = 16;
  // Joins the names from first onwards with the one asked for. If A includes B and B includes A,
  // the message reads A -> B -> A.
  const auto chainFrom = [&](auto first) {
    std::string chain;
    for (auto it = first; it != templatesLoading_.end(); ++it) chain += *it + " -> ";
    return chain + std::string(name);
  };
  if (auto again = std::find(templatesLoading_.begin(), templatesLoading_.end(), name); again != templatesLoading_.end())
    throw TemplateCycleError(includedFrom + ": template '" + std::string(name) + "' includes itself (" +
                             chainFrom(again) + ")");
  // Sixteen templates may be loading at once; a seventeenth inside them is refused. The cycle test
  // comes first, so a short circle is reported as a circle.
  if (templatesLoading_.size() >= kMaxNesting)
    throw TemplateCycleError(includedFrom + ": templates nested deeper than " + std::to_string(kMaxNesting) + " (" +
                             chainFrom(templatesLoading_.begin()) + ")");
  templatesLoading_.emplace_back(name);
  // Takes the name off on a throw too. A name left behind would make the next request for that
  // template look like a cycle.
  struct Unwind {
    std::vector<std::string>& loading;
    ~Unwind() { loading.pop_back(); }
  } unwind{templatesLoading_};

  Object& root = loadTemplateFile(*this, *path);
  // The template's descendants stay in detached_ only as owners; mark the whole tree as template.
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // tagAdd leaves out objects with this mark, so tag searches do not find templates.
    ObjectAccess::setTemplate(*o, true);
    ObjectAccess::refreshActive(*o);
    for (Transform* c : o->transform().children()) stack.push_back(&c->object());
  }
  std::unique_ptr<Object> owned = takeDetached(root);
  Object* raw = owned.get();
  // Reached only after a complete load, so a template that failed is not kept and is loaded afresh
  // when asked for again.
  templates_.emplace(std::string(name), std::move(owned));
  return raw;
}

void World::remove(Object& object, float delaySeconds) {
  // Asked at time 10 with a delay of 5, the object is due at 15. A second call with 2 brings that
  // forward to 12, and one with 8 changes nothing. A negative delay counts as zero.
  double due = now_ + (delaySeconds > 0 ? delaySeconds : 0);
  double& current = ObjectAccess::removalDue(object);
  if (due >= current) return;  // a pending removal is never moved later
  current = due;
  ObjectAccess::setRemovalPending(object);
  // Bringing a removal forward adds a second entry for the same object. Both read the one due time
  // kept on the object, and processRemovals skips the repeat.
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
    // The small allowance keeps rounding in the times from holding a due removal back for another
    // frame.
    if (ObjectAccess::removalDue(*o) <= now_ + 1e-5) {
      due.push_back(o);
    } else {
      removals_[keep++] = removals_[i];
    }
  }
  // The list is settled before any onRemoved runs, so a removal asked for in there is appended and
  // waits for the next call.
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
    if (ancestorDue) continue;
    if (recyclable(*o))
      retireTree(*o);
    else
      destroyTree(*o);
  }
  purgeDestroyed();
}

void World::destroyTree(Object& root) {
  // Children first, so no component sees a parent that is half gone.
  while (root.transform().childCount() > 0) destroyTree(root.transform().child(root.transform().childCount() - 1)->object());
  tearDown(root);
  // Cutting the link also lowers the parent's child count, which is what ends the loop in the call
  // above.
  root.transform().setParent(nullptr, false);
}

void World::tearDown(Object& object) {
  for (auto& c : ObjectAccess::components(object)) {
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
  if (ObjectAccess::inWorld(object)) {
    tagRemove(object, object.tag());
    ++releasedInWorld_;
  }
  object.releaseSlot();
}

void World::purgeDestroyed() {
  compactLists();
  // Destroyed objects have let go of their slots; delete them in one pass, and
  // hand the retired ones to the tree that keeps them.
  // Only the objects torn down since the last purge are sought; past the last
  // of them the rest slide down unread, so a frame that retires the oldest few
  // bullets does not visit every object of the level.
  const size_t released = std::exchange(releasedInWorld_, 0);
  size_t keep = 0, found = 0, i = 0;
  for (; i < objects_.size() && found < released; ++i) {
    std::unique_ptr<Object>& p = objects_[i];
    if (p && p->slotTable()) {
      if (keep != i) objects_[keep] = std::move(p);
      ++keep;
      continue;
    }
    if (p) ++found;
    if (!p || ObjectAccess::retiredTree(*p) == kNotRetired) continue;
    const size_t tree = ObjectAccess::retiredTree(*p), at = ObjectAccess::retiredIndex(*p);
    if (at == 0) {
      // Behind the copies built ahead, which need no making fresh, so those are used first.
      std::vector<size_t>& ready = readyTrees_[retired_[tree].from];
      ready.insert(ready.begin(), tree);
    }
    retired_[tree].owners[at] = std::move(p);
  }
  if (keep != i) std::move(objects_.begin() + static_cast<std::ptrdiff_t>(i), objects_.end(),
                           objects_.begin() + static_cast<std::ptrdiff_t>(keep));
  objects_.resize(keep + (objects_.size() - i));
  auto gone = [](const std::unique_ptr<Object>& p) { return !p || !p->slotTable(); };
  detached_.erase(std::remove_if(detached_.begin(), detached_.end(), gone), detached_.end());
  for (size_t d = 0; d < detached_.size(); ++d) ObjectAccess::detachedSlot(*detached_[d]) = d;
}

// --- Copies kept for reuse -----------------------------------------------------

bool World::recyclable(Object& root) const {
  // Only the root of a template copy qualifies, and only while it is in the world and not marked
  // by keepAcrossScenes.
  return ObjectAccess::spawnedFrom(root) && ObjectAccess::inWorld(root) && !ObjectAccess::kept(root);
}

size_t World::takeRetiredSlot(size_t objects) {
  // A free place whose list fits that many objects, and not by far more: a
  // large copy's place is not spent on a small one's and grown again later.
  const size_t most = std::max(objects * 2, kSmallCopy);
  for (const bool snug : {true, false}) {
    for (size_t i = freeRetired_.size(); i-- > 0;) {
      const size_t slot = freeRetired_[i], room = retired_[slot].owners.capacity();
      if (room < objects || (snug && room > most)) continue;
      freeRetired_[i] = freeRetired_.back();
      freeRetired_.pop_back();
      return slot;
    }
  }
  if (!freeRetired_.empty()) {
    const size_t slot = freeRetired_.back();
    freeRetired_.pop_back();
    return slot;
  }
  retired_.emplace_back();
  freeRetired_.reserve(retired_.capacity());  // so giving a place back never allocates
  return retired_.size() - 1;
}

std::vector<Object*>& World::collectTree(Object& root) {
  // Built order: the object, then each child's subtree in turn.
  std::vector<Object*>& tree = treeScratch_;
  tree.clear();
  auto collect = [&tree](auto& self, Object& o) -> void {
    tree.push_back(&o);
    for (Transform* c : o.transform().children()) self(self, c->object());
  };
  collect(collect, root);
  return tree;
}

void World::retireTree(Object& root) {
  std::vector<Object*>& tree = collectTree(root);
  // Torn down as destroyTree would: every descendant before its parent, later siblings first.
  for (size_t i = tree.size(); i-- > 0;) tearDown(*tree[i]);
  root.transform().setParent(nullptr, false);
  const size_t slot = takeRetiredSlot(tree.size());
  RetiredTree& kept = retired_[slot];
  kept.from = ObjectAccess::spawnedFrom(root);
  kept.owners.resize(tree.size());
  for (size_t i = 0; i < tree.size(); ++i) {
    ObjectAccess::retiredTree(*tree[i]) = slot;
    ObjectAccess::retiredIndex(*tree[i]) = i;
  }
}

bool World::revivable(const Object& src) {
  for (const auto& c : src.components())
    if (c->classInfo() && !c->classInfo()->recreate) return false;
  for (Transform* child : src.transform().children())
    if (!revivable(child->object())) return false;
  return true;
}

void World::prepareCopies(const Object& original, size_t count) {
  // A copy with a component that cannot be made fresh again is never revived.
  if (!ObjectAccess::isTemplate(original) || !revivable(original)) return;
  std::vector<size_t>& ready = readyTrees_[&original];
  ready.reserve(count);
  // Room for every copy to be retired at once, so none of them grows a list in play.
  retired_.reserve(retired_.size() + count);
  freeRetired_.reserve(retired_.capacity());
  bool first = true;
  while (ready.size() < count) {
    Object& root = cloneDetached(original);
    std::vector<Object*>& tree = collectTree(root);
    // The copies' tags get their lists' room too, beyond what any list was given before.
    if (first)
      for (Object* o : tree) tagRoom(o->tag(), count - ready.size());
    first = false;
    RetiredTree kept{&original, {}, false};
    kept.owners.reserve(tree.size());
    for (Object* o : tree) kept.owners.push_back(takeDetached(*o));
    // It never came alive and keeps its slots, so the references among its
    // objects stay good: revived, it is used as built.
    kept.fresh = true;
    const size_t slot = takeRetiredSlot(0);
    retired_[slot] = std::move(kept);
    ready.push_back(slot);
  }
}

Object* World::reviveTree(const Object& original) {
  auto it = readyTrees_.find(&original);
  if (it == readyTrees_.end() || it->second.empty()) return nullptr;
  const size_t slot = it->second.back();
  it->second.pop_back();
  RetiredTree& tree = retired_[slot];
  size_t at = 0;
  Object* root = nullptr;
  if (tree.fresh) {
    root = tree.owners.front().get();
    for (auto& owned : tree.owners) {
      ObjectAccess::detachedSlot(*owned) = detached_.size();
      detached_.push_back(std::move(owned));
    }
    tree.fresh = false;
  } else if (sameShape(original, tree.owners, at) && at == tree.owners.size()) {
    // A copy that gained or lost components or children in its life is not reused.
    cloneMap_.clear();
    at = 0;
    root = &reviveOne(original, tree, at);
    remapAll(cloneMap_);
  }
  tree.owners.clear();
  freeRetired_.push_back(slot);
  return root;
}

// Walks the template and the kept copy side by side in built order, moving at on by one per
// object. The caller also checks that at reached the end, which catches owners left over.
bool World::sameShape(const Object& src, const std::vector<std::unique_ptr<Object>>& owners, size_t& at) const {
  if (at >= owners.size() || !owners[at]) return false;
  const Object& dst = *owners[at++];
  size_t k = 0;
  const auto& mine = dst.components();
  for (const auto& c : src.components()) {
    // Components of unregistered classes were not copied, so the copy has no counterpart to
    // compare.
    if (!c->classInfo()) continue;
    if (k >= mine.size() || mine[k]->classInfo() != c->classInfo() || !c->classInfo()->recreate) return false;
    ++k;
  }
  if (k != mine.size()) return false;
  const auto& from = src.transform().children();
  const auto& to = dst.transform().children();
  if (from.size() != to.size()) return false;
  for (size_t i = 0; i < from.size(); ++i) {
    // The child must be the very object stored next, so a child that was swapped or reordered
    // rules the copy out.
    if (at >= owners.size() || &to[i]->object() != owners[at].get()) return false;
    if (!sameShape(from[i]->object(), owners, at)) return false;
  }
  return true;
}

// Does what cloneTreeDetached does, but on memory already there. It indexes owners and components
// without checks, so sameShape must have passed first.
Object& World::reviveOne(const Object& src, RetiredTree& tree, size_t& at) {
  Object& dst = *tree.owners[at];
  ObjectAccess::renew(dst, src);
  dst.attachSlot(&slots_);
  ObjectAccess::removalDue(dst) = kNoRemoval;
  cloneMap_.emplace_back(&src, &dst);
  Transform& t = dst.transform();
  t.setLocalPosition(src.transform().localPosition());
  t.setLocalRotation(src.transform().localRotation());
  t.setLocalScale(src.transform().localScale());
  auto& mine = ObjectAccess::components(dst);
  size_t k = 0;
  for (const auto& c : src.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info) continue;
    Component& copy = *mine[k++];
    // Recreated before it is bound, given a slot and filled, since those steps write to the
    // component that is to be used.
    info->recreate(copy);
    ComponentAccess::bind(copy, dst, info, info->steps);
    copy.attachSlot(&slots_);
    for (const FieldInfo& f : info->fields) f.copy(copy, *c);
    copy.setEnabled(c->enabled());
    cloneMap_.emplace_back(c.get(), &copy);
  }
  ObjectAccess::detachedSlot(*tree.owners[at]) = detached_.size();
  // Ownership goes back to detached_, from where moveIntoWorld takes the copy like any new one.
  detached_.push_back(std::move(tree.owners[at++]));
  for (Transform* child : src.transform().children()) reviveOne(child->object(), tree, at);
  return dst;
}

void World::keepAcrossScenes(Object& object) {
  Object* root = &object;
  // A child leaves its parent first; otherwise it would still go when the parent's tree is
  // destroyed.
  if (object.parent()) object.transform().setParent(nullptr, true);
  ObjectAccess::setKept(*root);
}

void World::tagAdd(Object& o) {
  if (o.tag().empty() || ObjectAccess::isTemplate(o)) return;
  auto it = tagIndex_.find(o.tag());
  if (it == tagIndex_.end()) it = tagIndex_.emplace(o.tag(), std::vector<Object*>{}).first;
  // The object keeps its place in the bucket, so tagRemove needs no search there.
  ObjectAccess::tagSlot(o) = it->second.size();
  it->second.push_back(&o);
}

void World::tagRoom(const std::string& tag, size_t more) {
  if (tag.empty()) return;
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) it = tagIndex_.emplace(tag, std::vector<Object*>{}).first;
  // Added to the room the list has: templates that share a tag each bring their copies.
  it->second.reserve(it->second.capacity() + more);
}

void World::tagRemove(Object& o, const std::string& tag) {
  size_t& slot = ObjectAccess::tagSlot(o);
  if (slot == kNoTagSlot) return;
  auto it = tagIndex_.find(tag);
  if (it != tagIndex_.end() && slot < it->second.size() && it->second[slot] == &o) {
    auto& bucket = it->second;
    // The last object fills the gap: removing a from [a, b, c] leaves [c, b]. The order within a
    // tag is therefore not the order of creation.
    bucket[slot] = bucket.back();
    ObjectAccess::tagSlot(*bucket[slot]) = slot;
    bucket.pop_back();
  }
  // Written last, because when o is itself the last in the bucket, the step above has just set its
  // slot again.
  slot = kNoTagSlot;
}

void World::objectTagChanged(Object& object, const std::string& oldTag) {
  if (!ObjectAccess::inWorld(object)) return;
  // The object already carries its new tag here, so the old bucket can be found only through
  // oldTag.
  tagRemove(object, oldTag);
  tagAdd(object);
}

// Gives the first active object in bucket order, which removals can change, so callers must not
// count on getting the oldest.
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
  // Appends to out without clearing it, so a caller that reuses the vector empties it first.
  for (Object* o : it->second)
    if (o->activeInHierarchy()) out.push_back(o);
}

void World::forEachWithTag(std::string_view tag, const std::function<bool(Object&)>& visit) const {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return;
  // visit must not add objects to this tag, as that could move the bucket under the loop. Calling
  // remove is fine, since it only queues.
  for (Object* o : it->second)
    if (o->activeInHierarchy() && !visit(*o)) return;
}

std::map<std::string, int> World::activeTagCounts() const {
  std::map<std::string, int> counts;
  for (const auto& [tag, bucket] : tagIndex_) {
    if (tag == "Untagged") continue;
    int n = 0;
    for (Object* o : bucket) n += o->activeInHierarchy() ? 1 : 0;
    // Tags with no active object are left out rather than listed as 0.
    if (n > 0) counts[tag] = n;
  }
  return counts;
}

Object* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  // "Car/Wheel" looks for a root named Car and then for Wheel below it; a path without a slash is
  // the root's name alone.
  std::string_view rootName = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || o->parent() || o->name() != rootName) continue;
    Transform* t = slash == std::string_view::npos ? &o->transform() : o->transform().find(path.substr(slash + 1));
    // If this root has no active match, the search goes on to the next root of the same name.
    if (t && t->object().activeInHierarchy()) return &t->object();
  }
  return nullptr;
}

}  // namespace ovr
