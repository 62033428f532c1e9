#include "backends/physics/kinematic_sweep.h"

#include <algorithm>
#include <cstddef>

namespace ovr::physics {

namespace {

// Room for a long stream of bullets, each near a few things, from the start:
// a step never grows the lists.
constexpr size_t kMembersAhead = 4096;
constexpr size_t kPairsAhead = 8192;
constexpr size_t kStackAhead = 256;

bool layersMeet(const LayerMatrix& layers, const btCollisionObject& a, const btCollisionObject& b) {
  return (layers[size_t(objectLayer(&a))] >> objectLayer(&b)) & 1u;
}

}  // namespace

KinematicSweep::KinematicSweep() {
  members_.reserve(kMembersAhead);
  pairs_.reserve(kPairsAhead);
  next_.reserve(kPairsAhead);
  candidates_.reserve(kPairsAhead);
  stack_.reserve(kStackAhead);
}

KinematicSweep::~KinematicSweep() {
  for (Pair& p : pairs_) release(p);
}

void KinematicSweep::attach(btCollisionDispatcher& dispatcher, const LayerMatrix& layers) {
  dispatcher_ = &dispatcher;
  layers_ = &layers;
}

btDbvtVolume KinematicSweep::boxOf(const btCollisionObject& o) {
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  // The same growth Bullet gives a box before it reaches the broadphase.
  const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  return btDbvtVolume::FromMM(lo - grow, hi + grow);
}

size_t KinematicSweep::find(uint64_t key) const {
  const auto it = std::lower_bound(members_.begin(), members_.end(), key,
                                   [](const Member& m, uint64_t k) { return m.key < k; });
  return it != members_.end() && it->key == key ? size_t(it - members_.begin()) : members_.size();
}

void KinematicSweep::add(btCollisionObject& object, btBroadphaseInterface& broadphase) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  const int order = proxy->m_uniqueId;
  // Just made, the proxy has no pairs yet; taking it away leaves the trees as
  // if the body had never entered them.
  broadphase.destroyProxy(proxy, dispatcher_);
  object.setBroadphaseHandle(nullptr);
  const uint64_t key = keyOf(object);
  const auto at = std::lower_bound(members_.begin(), members_.end(), key,
                                   [](const Member& m, uint64_t k) { return m.key < k; });
  members_.insert(at, Member{&object, key, order, boxOf(object)});
  layerMask_ |= 1u << objectLayer(&object);
}

void KinematicSweep::moved(const btCollisionObject& object) {
  const size_t i = find(keyOf(object));
  if (i < members_.size()) members_[i].box = boxOf(object);
}

void KinematicSweep::forget(const btCollisionObject& object) {
  const uint64_t key = keyOf(object);
  for (Pair& p : pairs_)
    if (!p.dead && (p.sweptKey == key || p.otherKey == key)) release(p);
  const size_t i = find(key);
  if (i == members_.size()) return;
  members_.erase(members_.begin() + std::ptrdiff_t(i));
  refreshLayerMask();
}

void KinematicSweep::refreshLayerMask() {
  layerMask_ = 0;
  for (const Member& m : members_) layerMask_ |= 1u << objectLayer(m.object);
}

void KinematicSweep::release(Pair& pair) {
  pair.dead = true;
  if (!pair.algorithm) return;
  // As Bullet's pair cache lets a pair go: the algorithm frees its manifold.
  pair.algorithm->~btCollisionAlgorithm();
  dispatcher_->freeCollisionAlgorithm(pair.algorithm);
  pair.algorithm = nullptr;
}

void KinematicSweep::gather(const btDbvtNode* root, const Member& m) {
  if (!root) return;
  stack_.clear();
  stack_.push_back(root);
  while (!stack_.empty()) {
    const btDbvtNode* n = stack_.back();
    stack_.pop_back();
    if (!Intersect(n->volume, m.box)) continue;
    if (n->isinternal()) {
      stack_.push_back(n->childs[0]);
      stack_.push_back(n->childs[1]);
      continue;
    }
    const auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
    auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // What the broadphase's filter would decide (a swept body is never static).
    if (!layersMeet(*layers_, *m.object, *other)) continue;
    candidates_.push_back({keyOf(*other), other, proxy->m_uniqueId});
  }
}

void KinematicSweep::run(Pair& pair, const btDispatcherInfo& info) {
  btCollisionObject* a = pair.body0;
  btCollisionObject* b = pair.body1;
  // The dispatcher's own near callback, step for step.
  if (!dispatcher_->needsCollision(a, b)) return;
  const btCollisionObjectWrapper wa(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper wb(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
  if (!pair.algorithm) pair.algorithm = dispatcher_->findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  if (!pair.algorithm) return;
  btManifoldResult result(&wa, &wb);
  pair.algorithm->processCollision(&wa, &wb, info, &result);
}

void KinematicSweep::collide(const btDbvtBroadphase& broadphase, const btDispatcherInfo& info) {
  // Two swept layers that meet each other need their bodies tested pairwise
  // too; the game keeps its only swept layer apart from itself, so this is rare.
  bool sweptMeet = false;
  for (int l = 0; l < kLayerCount; ++l)
    if (((layerMask_ >> l) & 1u) && ((*layers_)[size_t(l)] & layerMask_ & ~(1u << l))) sweptMeet = true;

  next_.clear();
  size_t p = 0;
  auto drop = [this](Pair& old) { release(old); };
  for (Member& m : members_) m.box = boxOf(*m.object);
  for (size_t i = 0; i < members_.size(); ++i) {
    const Member& m = members_[i];
    candidates_.clear();
    gather(broadphase.m_sets[0].m_root, m);
    gather(broadphase.m_sets[1].m_root, m);
    if (sweptMeet)
      for (size_t j = i + 1; j < members_.size(); ++j) {
        const Member& o = members_[j];
        if (layersMeet(*layers_, *m.object, *o.object) && Intersect(m.box, o.box))
          candidates_.push_back({o.key, o.object, o.order});
      }
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });

    while (p < pairs_.size() && pairs_[p].sweptKey < m.key) drop(pairs_[p++]);
    for (const Candidate& c : candidates_) {
      while (p < pairs_.size() && pairs_[p].sweptKey == m.key && pairs_[p].otherKey < c.key) drop(pairs_[p++]);
      Pair pair;
      if (p < pairs_.size() && pairs_[p].sweptKey == m.key && pairs_[p].otherKey == c.key && !pairs_[p].dead) {
        pair = pairs_[p++];
      } else {
        const bool sweptFirst = m.order < c.order;
        pair = {m.key, c.key, sweptFirst ? m.object : c.object, sweptFirst ? c.object : m.object, nullptr, false};
      }
      run(pair, info);
      next_.push_back(pair);
    }
    while (p < pairs_.size() && pairs_[p].sweptKey == m.key) drop(pairs_[p++]);
  }
  while (p < pairs_.size()) drop(pairs_[p++]);
  std::swap(pairs_, next_);
}

}  // namespace ovr::physics
