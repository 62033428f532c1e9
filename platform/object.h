// Scene objects: a name, a tag, a layer, an active flag, a transform and the
// components attached to it. The engine owns every object; game code holds
// plain pointers within a step and Ref<> handles across steps.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/ref.h"
#include "platform/transform.h"
#include "platform/steps.h"

namespace ovr {

class Component;
class Engine;

template <class T>
constexpr uint32_t stepsOf();

class Object final : public EngineObject {
 public:
  Object(Engine& engine, std::string name);
  ~Object() override;

  Engine& engine() const { return engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->object().template getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents<T>(out);
    for (Transform* child : transform_.children())
      child->object().template getComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* addComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    attach(std::move(owned), typeid(T), stepsOf<T>());
    return raw;
  }

  // "Canvas/Fire": names from the scene root down to this object.
  std::string path() const;
  bool removalPending() const { return removalPending_; }

 private:
  friend class ObjectAccess;
  void attach(std::unique_ptr<Component> component, const std::type_info& type, uint32_t steps);
  void refreshActiveInHierarchy(bool parentActive);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool removalPending_ = false;
  bool isTemplate_ = false;
  bool keptAcrossScenes_ = false;
  bool inWorld_ = false;  // false while a scene or spawn is still being built
  size_t tagSlot_ = static_cast<size_t>(-1);
  // A spawned copy of a template: the template, so its removal can keep it for the next copy.
  const Object* spawnedFrom_ = nullptr;
  // While kept for reuse: which kept tree holds it and where in that tree.
  size_t retiredTree_ = static_cast<size_t>(-1);
  size_t retiredIndex_ = 0;
  size_t detachedSlot_ = static_cast<size_t>(-1);  // the world's list of objects still being built
  double removalDue_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ovr
