// Position, rotation and scale of a scene object, local to its parent.
// World values are derived on demand and cached until the object or one of
// its ancestors moves.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ovr {

class Object;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setPositionAndRotation(Vec3 p, Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 right() const { return rotation() * Vec3::right(); }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  // Turns towards `target` by at most `maxDegrees`.
  void rotateTowards(Quat target, float maxDegrees) { setRotation(ovr::rotateTowards(rotation(), target, maxDegrees)); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }
  Mat4 localToWorld() const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose unless keepWorldPose is false.
  void setParent(Transform* parent, bool keepWorldPose = true);
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by path of names, "Arm/Hand".
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;

  // Set whenever the world pose may have changed; physics clears it when it syncs.
  bool poseChanged() const { return poseChanged_; }
  void clearPoseChanged() { poseChanged_ = false; }

 private:
  void markDirty();
  void refresh() const;

  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();

  mutable bool dirty_ = true;
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_ = Vec3::one();
  bool poseChanged_ = true;
};

}  // namespace ovr
