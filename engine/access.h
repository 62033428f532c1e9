// The engine's own access to the private state of objects and components.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

namespace ovr {

class ObjectAccess {
 public:
  static std::vector<std::unique_ptr<Component>>& components(Object& o) { return o.components_; }
  static bool isTemplate(const Object& o) { return o.isTemplate_; }
  static void setTemplate(Object& o, bool t) { o.isTemplate_ = t; }
  static void setRemovalPending(Object& o) { o.removalPending_ = true; }
  static void setActiveSelfQuietly(Object& o, bool a) { o.activeSelf_ = a; }
  static bool inWorld(const Object& o) { return o.inWorld_; }
  static void setInWorld(Object& o, bool w) { o.inWorld_ = w; }
  static bool kept(const Object& o) { return o.keptAcrossScenes_; }
  static void setKept(Object& o) { o.keptAcrossScenes_ = true; }
  static size_t& tagSlot(Object& o) { return o.tagSlot_; }
  static size_t& detachedSlot(Object& o) { return o.detachedSlot_; }
  static double& removalDue(Object& o) { return o.removalDue_; }
  static const Object*& spawnedFrom(Object& o) { return o.spawnedFrom_; }
  static size_t& retiredTree(Object& o) { return o.retiredTree_; }
  static size_t& retiredIndex(Object& o) { return o.retiredIndex_; }
  // A kept object made ready to be a copy of `src` again: its state as a fresh
  // copy's, its strings reusing their memory.
  static void renew(Object& o, const Object& src) {
    o.name_.assign(src.name_);
    o.tag_.assign(src.tag_);
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.activeInHierarchy_ = false;
    o.removalPending_ = false;
    o.keptAcrossScenes_ = false;
    o.inWorld_ = false;
    o.tagSlot_ = static_cast<size_t>(-1);
    o.spawnedFrom_ = nullptr;
    o.retiredTree_ = static_cast<size_t>(-1);
    o.retiredIndex_ = 0;
  }
  static void refreshActive(Object& o) {
    Object* p = o.parent();
    o.refreshActiveInHierarchy(p ? p->activeInHierarchy() : !o.isTemplate_);
  }
};

class ComponentAccess {
 public:
  static void bind(Component& c, Object& o, const ClassInfo* info, uint32_t steps) {
    c.object_ = &o;
    c.class_ = info;
    c.steps_ = steps;
  }
  static bool alive(const Component& c) { return c.alive_; }
  static void setAlive(Component& c) { c.alive_ = true; }
  static bool started(const Component& c) { return c.started_; }
  static void setStarted(Component& c) { c.started_ = true; }
  static uint32_t steps(const Component& c) { return c.steps_; }
  static bool removed(const Component& c) { return c.removed_; }
  static void setRemoved(Component& c) { c.removed_ = true; }
  // One error line per fault and component: a bit per field index, the last bit for the rest.
  static bool firstReport(Component& c, size_t fieldIndex) {
    uint32_t bit = 1u << (fieldIndex < 31 ? fieldIndex : 31);
    bool first = (c.reportedFaults_ & bit) == 0;
    c.reportedFaults_ |= bit;
    return first;
  }
};

}  // namespace ovr
