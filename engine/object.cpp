/*
 * Holds an object's name, tag, active state and components, and reports changes of these to the
 * engine. Whether an object is active in the hierarchy is cached on it and pushed down the
 * transform tree on each switch.
 */
#include "platform/object.h"

#include "platform/component.h"
#include "platform/engine.h"

namespace ovr {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object* Object::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  engine_.objectTagChanged(*this, old);
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Object* p = parent();
  bool wasActive = activeInHierarchy_;
  // A root counts as having an active parent unless it is a template.
  refreshActiveInHierarchy(p ? p->activeInHierarchy_ : !isTemplate_);
  // Only a change from inactive to active is reported; switching on under an inactive parent
  // reports nothing.
  if (!wasActive && activeInHierarchy_) engine_.objectActivated(*this);
}

void Object::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_ && !isTemplate_;
  for (Transform* c : transform_.children()) c->object().refreshActiveInHierarchy(activeInHierarchy_);
}

void Object::attach(std::unique_ptr<Component> component, const std::type_info& type, uint32_t steps) {
  // Taken before the move below, which leaves the pointer empty.
  Component& c = *component;
  components_.push_back(std::move(component));
  engine_.componentAttached(*this, c, type, steps);
}

std::string Object::path() const {
  std::string p = name_;
  for (const Object* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
  return p;
}

}  // namespace ovr
