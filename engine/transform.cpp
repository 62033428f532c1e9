/*
 * Keeps each transform's local pose as the stored truth and works out the world pose only when it
 * is read. Setters change local values and mark the subtree dirty; getters call refresh, which
 * brings the parents up to date first. World-space setters convert through the parent and end in
 * the local ones, so marking happens in one place.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/object.h"

namespace ovr {

void Transform::markDirty() {
  poseChanged_ = true;
  // A dirty transform's descendants are dirty already: stop there.
  if (dirty_) return;
  // refresh cleans a transform's ancestors before the transform itself, so a clean one does not
  // sit below a dirty one. The early stop above depends on that.
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

void Transform::refresh() const {
  if (!dirty_) return;
  if (parent_) {
    Vec3 pp = parent_->position();
    Quat pr = parent_->rotation();
    Vec3 ps = parent_->lossyScale();
    // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, local x = 1
    // lands at 12.
    worldPosition_ = pp + pr * scale(ps, localPosition_);
    // Normalized so that rounding does not build up along a deep chain.
    worldRotation_ = (pr * localRotation_).normalized();
    // Multiplied per axis without regard to rotation, so skew from a rotated child of an unevenly
    // scaled parent is not represented.
    worldScale_ = scale(ps, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markDirty();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

Vec3 Transform::position() const {
  refresh();
  return worldPosition_;
}
Quat Transform::rotation() const {
  refresh();
  return worldRotation_;
}
Vec3 Transform::lossyScale() const {
  refresh();
  return worldScale_;
}

void Transform::setPosition(Vec3 p) {
  if (!parent_) return setLocalPosition(p);
  // Inverts the sum in refresh: world x = 12 under that parent gives (12 - 10) / 2 = 1.
  setLocalPosition(parent_->inverseTransformPoint(p));
}
void Transform::setRotation(Quat q) {
  if (!parent_) return setLocalRotation(q);
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_->rotation().inverse() * q);
}
void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::translate(Vec3 delta, Space space) {
  // A Self move follows the transform's own axes but is not multiplied by its scale.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}
void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat q = Quat::euler(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}
void Transform::rotate(Vec3 axis, float degrees, Space space) {
  Quat q = Quat::angleAxis(degrees, axis);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}
void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 d = target - position();
  // A target at the transform's own position gives no direction, so the rotation stays.
  if (d.sqrLength() < kEpsilon) return;
  setRotation(Quat::lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return position() + rotation() * scale(lossyScale(), local);
}
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  Vec3 l = rotation().inverse() * (world - position());
  // An axis the scale has flattened cannot be inverted; it yields 0 instead of infinity or NaN.
  auto safe = [](float v, float d) { return std::fabs(d) > kEpsilon ? v / d : 0.0f; };
  return {safe(l.x, s.x), safe(l.y, s.y), safe(l.z, s.z)};
}
Mat4 Transform::localToWorld() const { return Mat4::trs(position(), rotation(), lossyScale()); }

// A null parent detaches. Without keepWorldPose the local values stay and the world pose follows
// the new parent.
void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // Read before relinking, while the old parent still defines the world pose.
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  dirty_ = false;  // force markDirty to walk the subtree
  markDirty();
  if (keepWorldPose) {
    setPosition(p);
    setRotation(r);
    if (parent_) {
      Vec3 ps = parent_->lossyScale();
      // Under a parent scale near zero the world value is kept as it is. Otherwise world 3 under
      // parent 2 becomes local 1.5.
      auto safe = [](float v, float d) { return std::fabs(d) > kEpsilon ? v / d : v; };
      setLocalScale({safe(s.x, ps.x), safe(s.y, ps.y), safe(s.z, ps.z)});
    } else {
      setLocalScale(s);
    }
  }
}

// Goes down one child name per step, as in "Canvas/Fire". An empty path gives the transform
// itself. The first child with a matching name is taken, with no return to a later namesake if the
// rest of the path fails.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->object().name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// True at any depth, but false for the transform itself, which is why setParent tests that case
// separately.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

}  // namespace ovr
