// Behaviour components. The engine drives each one through these steps:
//   onLoaded       once, when the scene that holds it loads, active or not
//                  (room it will need when it comes alive is taken here, so
//                  coming alive in play allocates nothing)
//   onAlive        once, when its object is first active in the hierarchy
//   onFirstFrame   once, before its first per-frame step (the next frame start)
//   onPhysicsStep  every fixed step (default 0.02 s of game time)
//   onFrame        every frame
//   onAfterFrame   every frame, after every other component's onFrame
//   contact, trigger and pointer events as they happen
// A component opts in to a step by overriding it (keep the hooks public);
// steps it does not override cost nothing per frame. Within a step,
// components run in the order in which they came alive.
#pragma once

#include "platform/math.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ovr {

class Collider;
struct ClassInfo;

struct Contact {
  Collider* collider = nullptr;  // this object's collider
  Collider* other = nullptr;     // the collider it touched
  Object* otherObject = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
};

struct PointerEvent {
  Vec2 position;  // pixels, origin bottom-left
  int pointerId = 0;
};

class Component : public EngineObject {
 public:
  Component() = default;
  ~Component() override = default;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  Engine& engine() const { return object_->engine(); }
  const ClassInfo* classInfo() const { return class_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

  template <class T>
  T* getComponent() const {
    return object_->getComponent<T>();
  }

  virtual void onLoaded() {}
  virtual void onAlive() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onAfterFrame() {}
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  // Just before the component is deleted; engine components let go of backend resources here.
  virtual void onRemoved() {}

 private:
  friend class ComponentAccess;
  Object* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool alive_ = false;
  bool started_ = false;
  bool removed_ = false;
  uint32_t steps_ = 0;
  uint32_t reportedFaults_ = 0;
};

template <class T>
constexpr uint32_t stepsOf() {
  return detail::stepsOf<T, Component>();
}

}  // namespace ovr
