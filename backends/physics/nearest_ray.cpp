#include "backends/physics/nearest_ray.h"

#include <algorithm>
#include <cmath>

#include "backends/physics/collision_filter.h"

namespace ovr::physics {

namespace {

// Stands in for the inverse of a zero direction component, as Bullet does.
constexpr btScalar kHuge = BT_LARGE_FLOAT;

// The exact hit of a ray on a box centred at its own origin: false when it
// misses, starts inside, or hits no nearer than `limit`.
bool hitBox(const btVector3& half, const btTransform& where, const btVector3& origin, const btVector3& direction,
            btScalar limit, btScalar& distance, btVector3& normal) {
  const btMatrix3x3& basis = where.getBasis();
  const btVector3 o = where.invXform(origin);
  const btVector3 d = direction * basis;  // the transpose: into the box's frame
  btScalar enter = -kHuge, leave = kHuge;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    btScalar a = (-half[i] - o[i]) / d[i];
    btScalar b = (half[i] - o[i]) / d[i];
    btScalar s = -1;  // entering through the face on the minus side
    if (a > b) {
      std::swap(a, b);
      s = 1;
    }
    if (a > enter) {
      enter = a;
      axis = i;
      side = s;
    }
    leave = std::min(leave, b);
  }
  if (axis < 0 || enter > leave || enter < 0 || enter >= limit) return false;
  btVector3 local(0, 0, 0);
  local[axis] = side;
  distance = enter;
  normal = basis * local;
  return true;
}

bool hitSphere(btScalar radius, const btVector3& centre, const btVector3& origin, const btVector3& direction,
               btScalar limit, btScalar& distance, btVector3& normal) {
  const btVector3 oc = origin - centre;
  const btScalar c = oc.length2() - radius * radius;
  if (c < 0) return false;  // starts inside
  const btScalar b = oc.dot(direction);
  const btScalar disc = b * b - c;
  if (b > 0 || disc < 0) return false;
  const btScalar t = -b - std::sqrt(disc);
  if (t < 0 || t >= limit) return false;
  distance = t;
  normal = (origin + direction * t - centre) / radius;
  return true;
}

// A ray of unbounded length handed to Bullet stops just past everything in the
// broadphase and every swept body.
btScalar reachOfWorld(const btBroadphaseInterface& broadphase, const KinematicSweep& swept, const btVector3& origin) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  for (const KinematicSweep::Member& m : swept.members()) {
    lo.setMin(m.box.Mins());
    hi.setMax(m.box.Maxs());
  }
  const btVector3 centre = (lo + hi) * btScalar(0.5);
  return (origin - centre).length() + (hi - lo).length() * btScalar(0.5) + 1;
}

}  // namespace

// Where the ray enters an axis-aligned box, or a negative number when it misses
// the box before `limit` (a ray starting inside enters at 0). Branch-free:
// each axis picks its near and far face by the sign of the direction.
inline btScalar NearestRay::enter(const btDbvtVolume& box, btScalar limit) const {
  const btVector3& lo = box.Mins();
  const btVector3& hi = box.Maxs();
  const btScalar x0 = ((near_[0] ? hi : lo).x() - origin_.x()) * inverse_.x();
  const btScalar x1 = ((near_[0] ? lo : hi).x() - origin_.x()) * inverse_.x();
  const btScalar y0 = ((near_[1] ? hi : lo).y() - origin_.y()) * inverse_.y();
  const btScalar y1 = ((near_[1] ? lo : hi).y() - origin_.y()) * inverse_.y();
  const btScalar z0 = ((near_[2] ? hi : lo).z() - origin_.z()) * inverse_.z();
  const btScalar z1 = ((near_[2] ? lo : hi).z() - origin_.z()) * inverse_.z();
  const btScalar in = std::max(std::max(x0, y0), std::max(z0, btScalar(0)));
  const btScalar out = std::min(std::min(x1, y1), std::min(z1, limit));
  return in <= out ? in : -1;
}

bool NearestRay::cast(const btDbvtBroadphase& broadphase, const KinematicSweep& swept, const btVector3& origin,
                      const btVector3& direction, btScalar maxDistance, uint32_t layerMask, TriggerQuery triggers,
                      NearestHit& hit) {
  broadphase_ = &broadphase;
  swept_ = &swept;
  origin_ = origin;
  direction_ = direction;
  for (int i = 0; i < 3; ++i) {
    inverse_[i] = direction[i] == 0 ? kHuge : 1 / direction[i];
    near_[i] = inverse_[i] < 0;
  }
  best_ = std::isfinite(maxDistance) ? maxDistance : kHuge;
  layerMask_ = layerMask;
  triggers_ = triggers;
  found_ = {};
  // Moving objects and resting ones live in two trees. The resting tree (the
  // level's walls and ground) goes first: what it hits bounds the walk through
  // the crowd of moving ones.
  walk(broadphase.m_sets[1].m_root);
  walk(broadphase.m_sets[0].m_root);
  if (layerMask & swept.layerMask())
    for (const KinematicSweep::Member& m : swept.members())
      if (enter(m.box, best_) >= 0) test(*m.object);
  if (!found_.object) return false;
  hit = found_;
  return true;
}

void NearestRay::walk(const btDbvtNode* root) {
  if (!root) return;
  const btScalar first = enter(root->volume, best_);
  if (first < 0) return;
  stack_.clear();
  stack_.push_back({root, first});
  while (!stack_.empty()) {
    const Entry e = stack_.back();
    stack_.pop_back();
    if (e.enter >= best_) continue;  // a nearer hit was found since it was pushed
    if (e.node->isleaf()) {
      const auto* proxy = static_cast<const btBroadphaseProxy*>(e.node->data);
      test(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
      continue;
    }
    const btDbvtNode* a = e.node->childs[0];
    const btDbvtNode* b = e.node->childs[1];
    btScalar ea = enter(a->volume, best_);
    btScalar eb = enter(b->volume, best_);
    // The nearer child goes on top, so it is opened first.
    if (ea >= 0 && eb >= 0 && ea < eb) {
      std::swap(a, b);
      std::swap(ea, eb);
    }
    if (ea >= 0) stack_.push_back({a, ea});
    if (eb >= 0) stack_.push_back({b, eb});
  }
}

void NearestRay::test(const btCollisionObject& o) {
  if (!((layerMask_ >> objectLayer(&o)) & 1u)) return;
  if (triggers_ == TriggerQuery::Ignore && isTriggerObject(&o)) return;
  const btCollisionShape* shape = o.getCollisionShape();
  btTransform where = o.getWorldTransform();
  // A shape moved off the body's centre sits alone in a compound.
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() == 1) {
      where = where * compound->getChildTransform(0);
      shape = compound->getChildShape(0);
    }
  }
  btScalar distance = 0;
  btVector3 normal;
  bool hit = false;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = hitBox(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), where, origin_, direction_,
                   best_, distance, normal);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = hitSphere(static_cast<const btSphereShape*>(shape)->getRadius(), where.getOrigin(), origin_, direction_,
                      best_, distance, normal);
      break;
    default: {
      const btScalar length = best_ < kHuge ? best_ : reachOfWorld(*broadphase_, *swept_, origin_);
      const btVector3 to = origin_ + direction_ * length;
      btCollisionWorld::ClosestRayResultCallback result(origin_, to);
      btTransform from, until;
      from.setIdentity();
      from.setOrigin(origin_);
      until.setIdentity();
      until.setOrigin(to);
      btCollisionWorld::rayTestSingle(from, until, const_cast<btCollisionObject*>(&o), o.getCollisionShape(),
                                      o.getWorldTransform(), result);
      if (result.hasHit()) {
        hit = true;
        distance = result.m_closestHitFraction * length;
        normal = result.m_hitNormalWorld.normalized();
      }
    }
  }
  if (!hit || distance >= best_) return;
  best_ = distance;
  found_ = {&o, distance, normal};
}

}  // namespace ovr::physics
