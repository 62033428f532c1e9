/*
 * Reduces the dispatcher's manifolds to a sorted list of touching pairs and merges it with the
 * sorted list kept from the previous step. A pair found just in the new list begins, one found
 * just in the old list ends, and a trigger pair in the new list also reports a stay. User data is
 * copied into the kept list, so an end event needs neither the manifold nor the collider record.
 * Both lists must use the same key order for the merge to work.
 */
#include "backends/physics/contact_tracker.h"

#include <algorithm>

#include "backends/physics/bt_convert.h"
#include "backends/physics/world_state.h"

namespace ovr::physics {

namespace {

// Slot 7 with generation 3 becomes 0x0000000700000003. The casts to uint32_t stop a negative index
// from spreading its sign into the upper half.
uint64_t keyOf(const btCollisionObject* o) {
  return (uint64_t(uint32_t(o->getUserIndex())) << 32) | uint32_t(o->getUserIndex3());
}

ColliderId idOf(uint64_t key) { return {uint32_t(key >> 32), uint32_t(key)}; }

// Bullet keeps points whose surfaces are still slightly apart, so having contacts is not enough;
// at least one must be within the limit.
bool touching(const btPersistentManifold& m, float limit) {
  for (int j = 0, n = m.getNumContacts(); j < n; ++j)
    if (m.getContactPoint(j).getDistance() <= limit) return true;
  return false;
}

// Puts the trigger's side first. When both are triggers, a stays first.
TriggerEvent triggerEvent(ColliderId a, ColliderId b, uint64_t ua, uint64_t ub, bool aIsTrigger) {
  return aIsTrigger ? TriggerEvent{a, b, ua, ub} : TriggerEvent{b, a, ub, ua};
}

}  // namespace

void ContactTracker::gather(const btDispatcher& dispatcher, const std::vector<ColliderRecord>& colliders,
                            StepEvents& out) {
  current_.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const bool trigger = isTriggerObject(o0) || isTriggerObject(o1);
    if (!touching(*m, trigger ? kOverlapDistance : kTouchDistance)) continue;
    const uint64_t k0 = keyOf(o0), k1 = keyOf(o1);
    // Bullet may list the two bodies in either order, so the smaller key becomes a. If body 0 is
    // slot 9 and body 1 slot 4, a is slot 4 and swapped is true.
    const bool swapped = k1 < k0;
    current_.push_back({swapped ? k1 : k0, swapped ? k0 : k1, m, swapped, trigger});
  }
  // Sorting puts manifolds of one pair side by side and lets the merge walk both lists once.
  std::sort(current_.begin(), current_.end(),
            [](const Touch& x, const Touch& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });

  auto before = [](const Tracked& p, const Touch& t) { return p.a != t.a ? p.a < t.a : p.b < t.b; };
  next_.clear();
  size_t p = 0;
  for (size_t c = 0; c < current_.size();) {
    const Touch& t = current_[c];
    // A compound shape gives one manifold per child: one pair all the same.
    size_t last = c + 1;
    while (last < current_.size() && current_[last].a == t.a && current_[last].b == t.b) ++last;

    while (p < previous_.size() && before(previous_[p], t)) emitEnd(previous_[p++], out);
    // Older pairs that sort before t have just been ended, so previous_[p] is either this pair or
    // a later one. With 1-2 and 3-4 before and 1-2 and 5-6 now, reaching 5-6 ends 3-4 and then
    // begins 5-6.
    bool existed = p < previous_.size() && previous_[p].a == t.a && previous_[p].b == t.b;
    if (existed) {
      // Turning into (or out of) a trigger ends one kind of touch and begins the other.
      if (previous_[p].trigger != t.trigger) {
        emitEnd(previous_[p], out);
        existed = false;
      }
      ++p;
    }
    const btCollisionObject* objA = t.swapped ? t.manifold->getBody1() : t.manifold->getBody0();
    Tracked pair{t.a, t.b, colliders[t.a >> 32].userData, colliders[t.b >> 32].userData, t.trigger,
                 isTriggerObject(objA)};
    if (!existed) emitBegin(c, last, pair, out);
    // Runs for new pairs too, so a trigger reports enter and stay in the same step.
    if (pair.trigger)
      out.triggerStay.push_back(triggerEvent(idOf(pair.a), idOf(pair.b), pair.userA, pair.userB, pair.aIsTrigger));
    next_.push_back(pair);
    c = last;
  }
  while (p < previous_.size()) emitEnd(previous_[p++], out);
  // This step's pairs become the next comparison, and the old buffer is kept for reuse.
  std::swap(previous_, next_);
}

// The range first to last holds the manifolds of one pair. It must not be empty, and gather has
// already skipped manifolds without points, so deepest is set after the loops.
void ContactTracker::emitBegin(size_t first, size_t last, const Tracked& pair, StepEvents& out) const {
  const ColliderId a = idOf(pair.a), b = idOf(pair.b);
  if (pair.trigger) {
    out.triggerEnter.push_back(triggerEvent(a, b, pair.userA, pair.userB, pair.aIsTrigger));
    return;
  }
  // The deepest point of the pair stands for the contact.
  const Touch* best = &current_[first];
  const btManifoldPoint* deepest = nullptr;
  for (size_t i = first; i < last; ++i) {
    const btPersistentManifold& m = *current_[i].manifold;
    for (int j = 0, n = m.getNumContacts(); j < n; ++j) {
      const btManifoldPoint& cp = m.getContactPoint(j);
      if (!deepest || cp.getDistance() < deepest->getDistance()) {
        deepest = &cp;
        best = &current_[i];
      }
    }
  }
  const btVector3 point = (deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * btScalar(0.5);
  // Bullet's normal points from body 1 towards body 0.
  const btVector3 normal = best->swapped ? -deepest->m_normalWorldOnB : deepest->m_normalWorldOnB;
  const auto* bodyA = btRigidBody::upcast(best->swapped ? best->manifold->getBody1() : best->manifold->getBody0());
  const auto* bodyB = btRigidBody::upcast(best->swapped ? best->manifold->getBody0() : best->manifold->getBody1());
  // Bullet expects an offset from the centre of mass, so spin counts towards the velocity at the
  // point. The event carries a's velocity relative to b.
  const btVector3 velA = bodyA->getVelocityInLocalPoint(point - bodyA->getCenterOfMassPosition());
  const btVector3 velB = bodyB->getVelocityInLocalPoint(point - bodyB->getCenterOfMassPosition());
  out.contactBegin.push_back({a, b, pair.userA, pair.userB, toVec3(point), toVec3(normal), toVec3(velA - velB)});
}

// The manifold may be gone by now, so point, normal and velocity are left empty. The kept trigger
// flag picks the kind of event that matches the earlier begin.
void ContactTracker::emitEnd(const Tracked& pair, StepEvents& out) {
  const ColliderId a = idOf(pair.a), b = idOf(pair.b);
  if (pair.trigger) {
    out.triggerExit.push_back(triggerEvent(a, b, pair.userA, pair.userB, pair.aIsTrigger));
    return;
  }
  out.contactEnd.push_back({a, b, pair.userA, pair.userB, {}, {}, {}});
}

}  // namespace ovr::physics
