#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/access.h"
#include "engine/physics/physics_access.h"
#include "engine/physics/shape_of.h"
#include "engine/world.h"

namespace ovr {
namespace {

// Rays kept for drawing in one frame, and how far an endless one is drawn.
constexpr size_t kMaxRecordedRays = 4096;
constexpr float kLongestDrawnRay = 100.0f;

physics::WorldSettings settingsWith(DebugLog& log) {
  physics::WorldSettings s;
  s.log = &log;
  return s;
}

physics::Pose poseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// Removed by a scheduled removal that is due now (not by a scene change or the world's end).
bool beingRemoved(const Object& o, double now) {
  // Ancestors are checked too, since removing a parent takes its children with it.
  for (const Object* p = &o; p; p = p->parent())
    if (p->removalPending() && ObjectAccess::removalDue(const_cast<Object&>(*p)) <= now) return true;
  return false;
}

}  // namespace

PhysicsSystem::PhysicsSystem(DebugLog& log) : log_(log), backend_(settingsWith(log)) {
  // A crowd's colliders fit from the start: the spawn that brings the most
  // colliders yet allocates nothing.
  records_.reserve(kCollidersAhead);
  freeSlots_.reserve(kCollidersAhead);
  pairs_.reserve(kCollidersAhead, kPairsAhead);
}

PhysicsSystem::~PhysicsSystem() {
  // Components that outlive the system must not call into it.
  for (Record& r : records_) {
    if (r.collider) PhysicsAccess::unbind(*r.collider);
    if (r.body) PhysicsAccess::unbind(*r.body);
  }
}

// --- Lifecycle --------------------------------------------------------------

void PhysicsSystem::componentAlive(Component& c) {
  // A removal may have to report ended pairs before the first step has set the world.
  if (!world_) world_ = dynamic_cast<World*>(&c.engine());
  if (auto* col = dynamic_cast<Collider*>(&c)) {
    uint32_t slot = addRecord(*col);
    // The body came alive before this collider, or lost the one it drove: it is bound to this
    // system but has no slot. A body that is not bound yet looks for a collider itself when it
    // comes alive.
    if (Rigidbody* rb = c.getComponent<Rigidbody>(); rb && PhysicsAccess::link(*rb) == this &&
                                                     PhysicsAccess::slot(*rb) == Rigidbody::kNoSlot)
      attachBody(slot, *rb);
  } else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) {
    // Bound without a slot first, so a body with no collider is still known to this system and can
    // be picked up by a collider that arrives later.
    PhysicsAccess::bind(*rb, this, Rigidbody::kNoSlot);
    for (const auto& other : c.object().components())
      if (auto* oc = dynamic_cast<Collider*>(other.get()); oc && PhysicsAccess::link(*oc) == this) {
        uint32_t slot = PhysicsAccess::slot(*oc);
        if (!records_[slot].body) {
          attachBody(slot, *rb);
          break;
        }
      }
  }
}

void PhysicsSystem::componentRemoved(Component& c) {
  if (auto* col = dynamic_cast<Collider*>(&c); col && PhysicsAccess::link(*col) == this) {
    uint32_t slot = PhysicsAccess::slot(*col);
    // Must run before the record is freed, since reporting reads the collider from it. Only a
    // scheduled removal that is due tells the other side; on a scene change the pairs are dropped
    // in silence below.
    if (world_ && beingRemoved(c.object(), world_->preciseTime())) endPairsOf(slot, false);
    pairs_.dropAllOf(slot);
    freeRecord(slot);
    PhysicsAccess::unbind(*col);
  } else if (auto* rb = dynamic_cast<Rigidbody*>(&c); rb && PhysicsAccess::link(*rb) == this) {
    uint32_t slot = PhysicsAccess::slot(*rb);
    if (slot != Rigidbody::kNoSlot) {
      // The collider stays in the backend without a body; only the link between the two ends here.
      backend_.detachBody(records_[slot].id);
      records_[slot].body = nullptr;
    }
    PhysicsAccess::unbind(*rb);
  }
}

uint32_t PhysicsSystem::addRecord(Collider& c) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
    freeSlots_.reserve(records_.capacity());  // freeing a record never allocates
  }
  Record& r = records_[slot];
  r.collider = &c;
  r.body = nullptr;
  r.inWorld = c.enabled() && c.object().activeInHierarchy();
  r.trigger = c.isTrigger;
  r.layer = c.object().layer();
  r.shape = shapeKeyOf(c);
  r.scale = c.transform().lossyScale();

  physics::ColliderDesc desc;
  desc.shape = shapeOf(c);
  desc.centre = c.center;
  desc.scale = r.scale;
  desc.pose = poseOf(c.transform());
  desc.layer = r.layer;
  desc.trigger = r.trigger;
  desc.enabled = r.inWorld;
  desc.userData = (uint64_t{r.generation} << 32) | slot;
  r.id = backend_.createCollider(desc);
  PhysicsAccess::bind(c, this, slot);
  return slot;
}

void PhysicsSystem::freeRecord(uint32_t slot) {
  Record& r = records_[slot];
  backend_.destroyCollider(r.id);
  // The body stays bound to this system but without a slot, so another collider on the object can
  // take it up later.
  if (r.body) PhysicsAccess::bind(*r.body, this, Rigidbody::kNoSlot);
  Record fresh;
  // The generation outlives the reset and goes up by one, so user data issued for the old collider
  // no longer matches once the slot is reused.
  fresh.generation = r.generation + 1;
  r = fresh;
  freeSlots_.push_back(slot);
}

// Gives null for a slot out of range, a free slot or one that has been reused: user data with
// generation 1 for slot 5 fails once slot 5 is at generation 2. The pointer holds only until
// records_ grows.
PhysicsSystem::Record* PhysicsSystem::resolve(uint64_t userData) {
  auto slot = static_cast<uint32_t>(userData & 0xffffffffu);
  auto generation = static_cast<uint32_t>(userData >> 32);
  if (slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.collider && r.generation == generation ? &r : nullptr;
}

void PhysicsSystem::attachBody(uint32_t slot, Rigidbody& rb) {
  Record& r = records_[slot];
  // The body keeps its binding but gets no slot, so bodyCollider answers with an invalid id for
  // it.
  if (dynamic_cast<MeshCollider*>(r.collider)) {
    log_.line("PHYSICS: " + rb.object().path() + ": Rigidbody: a MeshCollider is static; the body is ignored");
    return;
  }
  r.body = &rb;
  r.bodyKey = bodyKeyOf(rb);
  backend_.attachBody(r.id, bodyDescOf(rb));
  PhysicsAccess::bind(rb, this, slot);
}

physics::ColliderId PhysicsSystem::bodyCollider(const Rigidbody& rb) const {
  const Record* r = bodyRecord(rb);
  return r && r->body == &rb ? r->id : physics::ColliderId{};
}

const PhysicsSystem::Record* PhysicsSystem::bodyRecord(const Rigidbody& rb) const {
  uint32_t slot = PhysicsAccess::slot(rb);
  return PhysicsAccess::link(rb) == this && slot != Rigidbody::kNoSlot ? &records_[slot] : nullptr;
}

// --- The step ---------------------------------------------------------------

void PhysicsSystem::physicsStep(World& world, float dt) {
  world_ = &world;
  // Counted by index, because syncRecord can run handlers that add colliders and make the vector
  // reallocate.
  for (uint32_t slot = 0; slot < records_.size(); ++slot)
    if (records_[slot].collider) syncRecord(slot);
  pushPoses();
  for (PhysicsStepHook* hook : hooks_) hook->beforeBackendStep(dt);
  backend_.step(dt);
  // Comes before the events, so handlers read the positions this step produced.
  writeBackBodies();
  deliverEvents();
}

void PhysicsSystem::syncRecord(uint32_t slot) {
  Collider& c = *records_[slot].collider;
  bool inWorld = c.enabled() && c.object().activeInHierarchy();
  if (inWorld != records_[slot].inWorld) {
    // Ended here because the record is about to leave the backend world. The collider's own object
    // hears it only while still active, as when just the collider was disabled; deliver passes
    // over inactive objects.
    if (!inWorld) endPairsOf(slot, true);
    // Delivery may have spawned colliders and moved the records.
    Record& r = records_[slot];
    r.inWorld = inWorld;
    backend_.setEnabled(r.id, inWorld);
  }
  Record& r = records_[slot];
  // The assignment inside the call updates the cached value and passes it on, so the two cannot
  // drift apart.
  if (c.isTrigger != r.trigger) backend_.setTrigger(r.id, r.trigger = c.isTrigger);
  if (c.object().layer() != r.layer) backend_.setLayer(r.id, r.layer = c.object().layer());
  if (ShapeKey key = shapeKeyOf(c); !(key == r.shape)) {
    r.shape = key;
    backend_.setShape(r.id, shapeOf(c), c.center);
  }
  if (r.body) {
    if (BodyKey key = bodyKeyOf(*r.body); !(key == r.bodyKey)) {
      const BodyKey was = r.bodyKey;
      r.bodyKey = key;
      // Mass, damping and the rest are sent only when they differ; the freeze flags are not
      // compared and go along with any change of the key.
      if (key.kinematic != was.kinematic) backend_.setKinematic(r.id, key.kinematic);
      if (key.mass != was.mass) backend_.setMass(r.id, key.mass);
      if (key.gravity != was.gravity) backend_.setUseGravity(r.id, key.gravity);
      if (key.drag != was.drag || key.angularDrag != was.angularDrag)
        backend_.setDamping(r.id, key.drag, key.angularDrag);
      backend_.setFreezeRotation(r.id, key.freezeX, key.freezeY, key.freezeZ);
    }
  }
}

void PhysicsSystem::pushPoses() {
  for (Record& r : records_) {
    if (!r.collider) continue;
    const Transform& t = r.collider->transform();
    // Transforms that have not moved since their flag was last cleared cost nothing more. The
    // scale is compared exactly and sent only when it differs, apart from the pose.
    if (!t.poseChanged()) continue;
    backend_.setPose(r.id, poseOf(t));
    if (Vec3 s = t.lossyScale(); !(s.x == r.scale.x && s.y == r.scale.y && s.z == r.scale.z)) {
      r.scale = s;
      backend_.setScale(r.id, s);
    }
  }
  // Cleared after every record has read it: an object may hold several colliders.
  for (Record& r : records_)
    if (r.collider) r.collider->transform().clearPoseChanged();
}

void PhysicsSystem::writeBackBodies() {
  for (Record& r : records_) {
    // Kinematic bodies are driven by their transforms, so the backend's pose must not overwrite
    // them; sleeping ones have not moved.
    if (!r.body || !r.inWorld || r.bodyKey.kinematic || backend_.isSleeping(r.id)) continue;
    physics::Pose p = backend_.pose(r.id);
    Transform& t = r.collider->transform();
    t.setPositionAndRotation(p.position, p.rotation);
    // Without this the pose just read would be pushed back into the backend at the next step as if
    // the game had moved the object.
    t.clearPoseChanged();
  }
}

// --- Events -----------------------------------------------------------------

template <class F>
void PhysicsSystem::deliver(Object& to, F&& call) {
  // Index loop: a handler may add components to this object.
  for (size_t i = 0; i < to.components().size(); ++i) {
    // Asked again before each component, since the handler just called may have switched the
    // object off.
    if (!to.activeInHierarchy()) return;
    Component& c = *to.components()[i];
    if (!ComponentAccess::alive(c) || ComponentAccess::removed(c)) continue;
    world_->guarded(c, call);
  }
}

void PhysicsSystem::deliverEvents() {
  const physics::StepEvents& ev = backend_.events();
  auto slotOf = [](uint64_t userData) { return static_cast<uint32_t>(userData & 0xffffffffu); };
  // Ends go before begins: for a pair that parted and met again in one step, a begin handled first
  // would find the pair still listed and be skipped, and the end would then remove it.
  for (const auto& e : ev.contactEnd) {
    // Each event is resolved when its turn comes, as an earlier handler may have removed either
    // collider. A pair that endPairsOf has already reported is no longer listed, so its end is not
    // told twice.
    if (!resolve(e.userDataA) || !resolve(e.userDataB)) continue;
    if (auto pair = pairs_.take(slotOf(e.userDataA), slotOf(e.userDataB), false)) deliverEnd(*pair, true, true);
  }
  for (const auto& e : ev.triggerExit) {
    if (!resolve(e.triggerUserData) || !resolve(e.otherUserData)) continue;
    if (auto pair = pairs_.take(slotOf(e.triggerUserData), slotOf(e.otherUserData), true)) deliverEnd(*pair, true, true);
  }
  for (const auto& e : ev.contactBegin)
    if (resolve(e.userDataA) && resolve(e.userDataB)) deliverBegin(slotOf(e.userDataA), slotOf(e.userDataB), false, &e);
  for (const auto& e : ev.triggerEnter)
    if (resolve(e.triggerUserData) && resolve(e.otherUserData))
      deliverBegin(slotOf(e.triggerUserData), slotOf(e.otherUserData), true, nullptr);
  for (const auto& e : ev.triggerStay) {
    Record* t = resolve(e.triggerUserData);
    Record* o = resolve(e.otherUserData);
    if (!t || !o) continue;
    // Collider pointers are copied out because the first delivery may add colliders and move the
    // records that t and o point to.
    Collider* trigger = t->collider;
    Collider* other = o->collider;
    deliver(trigger->object(), [other](Component& c) { c.onTriggerStay(*other); });
    deliver(other->object(), [trigger](Component& c) { c.onTriggerStay(*trigger); });
  }
}

void PhysicsSystem::deliverBegin(uint32_t a, uint32_t b, bool trigger, const physics::ContactEvent* contact) {
  // A pair that is already listed is not announced a second time.
  if (!pairs_.add(a, b, trigger)) return;
  Collider* ca = records_[a].collider;
  Collider* cb = records_[b].collider;
  if (trigger) {
    deliver(ca->object(), [cb](Component& c) { c.onTriggerEnter(*cb); });
    deliver(cb->object(), [ca](Component& c) { c.onTriggerEnter(*ca); });
    return;
  }
  // Each side sees itself first. The normal and relative velocity are flipped for the second: (0,
  // 1, 0) for a becomes (0, -1, 0) for b, while the point is shared.
  Contact forA{ca, cb, &cb->object(), contact->point, contact->normal, contact->relativeVelocity};
  Contact forB{cb, ca, &ca->object(), contact->point, -contact->normal, -contact->relativeVelocity};
  deliver(ca->object(), [&forA](Component& c) { c.onContactBegin(forA); });
  deliver(cb->object(), [&forB](Component& c) { c.onContactBegin(forB); });
}

void PhysicsSystem::deliverEnd(const Pair& pair, bool toA, bool toB) {
  Collider* ca = records_[pair.a].collider;
  Collider* cb = records_[pair.b].collider;
  if (pair.trigger) {
    if (toA) deliver(ca->object(), [cb](Component& c) { c.onTriggerExit(*cb); });
    if (toB) deliver(cb->object(), [ca](Component& c) { c.onTriggerExit(*ca); });
    return;
  }
  // The colliders have parted, so point, normal and relative velocity are zero and handlers should
  // use only the colliders and the object.
  Contact forA{ca, cb, &cb->object(), {}, {}, {}};
  Contact forB{cb, ca, &ca->object(), {}, {}, {}};
  if (toA) deliver(ca->object(), [&forA](Component& c) { c.onContactEnd(forA); });
  if (toB) deliver(cb->object(), [&forB](Component& c) { c.onContactEnd(forB); });
}

void PhysicsSystem::endPairsOf(uint32_t slot, bool toSelf) {
  // Taken out one at a time: handlers may switch other colliders off and end their pairs.
  while (auto pair = pairs_.takeAnyOf(slot)) {
    uint32_t other = pair->a == slot ? pair->b : pair->a;
    // An object that is itself being removed is not told, nor is anyone while no world is known.
    bool otherHears = world_ && !beingRemoved(records_[other].collider->object(), world_->preciseTime());
    // The flags follow the pair's order, not the slot's: when slot is pair->b, toA gets otherHears
    // and toB gets toSelf.
    deliverEnd(*pair, pair->a == slot ? toSelf : otherHears, pair->b == slot ? toSelf : otherHears);
  }
}

// --- Queries ----------------------------------------------------------------

void PhysicsSystem::recordRays(bool on) {
  recordRays_ = on;
  // Cleared at once, so raysThisFrame does not go on showing the last recorded frame.
  if (!on) rays_.clear();
}

void PhysicsSystem::frameBegin(World&) {
  if (!rays_.empty()) rays_.clear();
}

bool PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                            RaycastHit& hit) const {
  auto found = backend_.raycast(origin, direction, maxDistance, layerMask, physics::TriggerQuery::Ignore);
  // resolve is not const, but it changes nothing here. A hit whose record no longer matches counts
  // as a miss.
  const Record* r = found ? const_cast<PhysicsSystem*>(this)->resolve(found->userData) : nullptr;
  // Past the limit rays are no longer kept, but the cast is still answered.
  if (recordRays_ && rays_.size() < kMaxRecordedRays) {
    // An endless ray is drawn as far as anyone would look.
    float length = r ? found->distance : std::min(maxDistance, kLongestDrawnRay);
    // The direction is normalized so that length is in world units: a miss with a reach of 20 is
    // drawn 20 long, an endless one 100.
    rays_.push_back({origin, r ? found->point : origin + direction.normalized() * length, r != nullptr});
  }
  if (!r) return false;
  hit = {r->collider, &r->collider->object(), found->point, found->normal, found->distance};
  return true;
}

void PhysicsSystem::overlapSphere(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const {
  out.clear();
  // Triggers are included here, while raycast ignores them. The scratch list is shared by all
  // calls, so its ids hold only until the next overlap.
  backend_.overlapSphere(center, radius, overlapScratch_, layerMask, physics::TriggerQuery::Include);
  for (physics::ColliderId id : overlapScratch_)
    if (const Record* r = const_cast<PhysicsSystem*>(this)->resolve(backend_.userData(id))) out.push_back(r->collider);
}

int PhysicsSystem::colliderCount() const {
  int n = 0;
  for (const Record& r : records_) n += r.collider && r.inWorld ? 1 : 0;
  return n;
}

int PhysicsSystem::bodyCount() const {
  int n = 0;
  for (const Record& r : records_) n += r.collider && r.inWorld && r.body ? 1 : 0;
  return n;
}

}  // namespace ovr
