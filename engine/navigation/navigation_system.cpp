#include "engine/navigation/navigation_system.h"

#include <limits>
#include <utility>

#include "backends/navigation/nav_mesh_builder.h"
#include "backends/navigation/nav_mesh_file.h"
#include "engine/navigation/navigation_access.h"
#include "engine/navigation/scene_geometry.h"
#include "engine/world.h"
#include "platform/physics.h"

namespace ovr {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Agents wider than this are narrowed to it (the crowd's avoidance grid is sized by it).
constexpr float kMaxAgentRadius = 2.0f;
// A written position that moved further than this was moved by game code: the agent follows.
constexpr float kMovedByHand = 1e-3f;
// Slower than this an agent keeps the facing it has.
constexpr float kTurningSpeed = 0.05f;
// Frames after the mesh was made in which a change of the static colliders is
// baked at once rather than off the frame.
constexpr int64_t kLayoutFrames = 2;

std::string pointText(Vec3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

}  // namespace

NavigationSystem::NavigationSystem(DebugLog& log, nav::BuildSettings build, int maxAgents, int swapFrames)
    : log_(log), build_(build), maxAgents_(maxAgents), swapFrames_(std::max(swapFrames, 0)) {
  // Short-lived colliders without a body (impact marks) come and go in play.
  statics_.reserve(kStaticsAhead);
  nav::reserveBoxes(gathered_, kWalkableBoxesAhead);
  nav::reserveBoxes(switched_, kWalkableBoxesAhead);
  for (Ahead& a : ahead_) nav::reserveBoxes(a.geometry, kWalkableBoxesAhead);
}

NavigationSystem::~NavigationSystem() {
  // Agents that outlive the system must not call into it.
  for (Record& r : records_)
    if (r.agent) NavigationAccess::unbind(*r.agent);
}

// --- The mesh ---------------------------------------------------------------

std::optional<std::filesystem::path> NavigationSystem::bakedFilePath() const {
  if (!world_) return std::nullopt;
  auto scene = world_->catalog().scenePath(world_->activeSceneName());
  if (!scene) return std::nullopt;
  // The baked file sits beside the scene under the same name: "maps/yard.json" gives
  // "maps/yard.navmesh".
  return std::filesystem::path(*scene).replace_extension(".navmesh");
}

const nav::NavMesh* NavigationSystem::mesh() {
  ensureMesh();
  return mesh_.get();
}

void NavigationSystem::ensureMesh(bool mayLoadFile) {
  if (meshTried_ || !world_) return;
  meshTried_ = true;
  meshMadeFrame_ = world_->time().frameCount;
  // What the mesh is made of, to see later changes against.
  staticsAddedOrRemoved_ = false;
  for (StaticCollider& s : statics_) s.inMesh = shapesWalkableGeometry(*s.collider);
  std::error_code ec;
  if (auto file = bakedFilePath(); mayLoadFile && file && std::filesystem::exists(*file, ec)) {
    nav::NavMeshResult loaded = nav::loadNavMesh(*file);
    if (loaded.ok()) {
      mesh_ = std::move(loaded.mesh);
      fromFile_ = true;
    } else {
      log_.line(loaded.error + "; baking the scene's colliders instead");
    }
  }
  if (mesh_) {
    crowd_ = std::make_unique<nav::NavCrowd>(*mesh_, crowdSettings());
    if (!crowd_->isValid()) {
      log_.line(crowd_->lastError());
      crowd_.reset();
    }
    return;
  }
  adopt(NavMeshRebuild::bake(sceneWalkableGeometry(*world_), build_, crowdSettings()));
}

nav::CrowdSettings NavigationSystem::crowdSettings() const {
  nav::CrowdSettings crowd;
  crowd.maxAgents = maxAgents_;
  crowd.maxAgentRadius = kMaxAgentRadius;
  return crowd;
}

void NavigationSystem::adopt(NavMeshRebuild::Baked baked) {
  if (!baked.meshError.empty()) log_.line(baked.meshError + " (scene '" + world_->activeSceneName() + "')");
  if (!baked.crowdError.empty()) log_.line(baked.crowdError);
  mesh_ = std::move(baked.mesh);
  crowd_ = std::move(baked.crowd);
}

bool NavigationSystem::staticCollidersChanged() const {
  // The flag covers colliders that came or went; the loop finds those still listed whose part in
  // the walkable geometry has switched since the mesh was made.
  if (staticsAddedOrRemoved_) return true;
  for (const StaticCollider& s : statics_)
    if (shapesWalkableGeometry(*s.collider) != s.inMesh) return true;
  return false;
}

void NavigationSystem::startRebuild() {
  // What the new mesh is made of, to see later changes against.
  staticsAddedOrRemoved_ = false;
  for (StaticCollider& s : statics_) s.inMesh = shapesWalkableGeometry(*s.collider);
  // The baked file holds the colliders as they were: the change is baked from the scene.
  gatherWalkableGeometry(*world_, gathered_);
  swapAhead_ = -1;
  for (int i = 0; i < kAheadSlots; ++i)
    if (ahead_[i].held() && sameGeometry(gathered_, ahead_[i].geometry)) swapAhead_ = i;
  if (swapAhead_ < 0) rebuild_.start(gathered_, build_);
  // A mesh made in a scene's first frame meets the scene still laying itself
  // out (a level shows its arrangement in its first frames): a change that
  // soon is part of the load, and is baked at once.
  const bool layingOut = world_->time().frameCount - meshMadeFrame_ <= kLayoutFrames;
  framesToSwap_ = layingOut ? 0 : swapFrames_;
  if (framesToSwap_ == 0) swapInRebuild();
  // A mesh asked to be baked ahead as the scene began is finished with its
  // load, beside this bake, rather than beside its first frames of play.
  if (layingOut)
    for (Ahead& a : ahead_) a.bake.wait();
}

void NavigationSystem::swapInRebuild() {
  NavMeshRebuild::Baked baked;
  if (swapAhead_ >= 0) {
    baked = takeAhead(ahead_[swapAhead_], true);
    ahead_[swapAhead_].geometry.clear();
    swapAhead_ = -1;
    ++aheadTaken_;
  } else {
    baked = rebuild_.take();
  }
  // The agents keep their destinations; they rejoin the new crowd where they stand.
  for (Record& r : records_) {
    r.handle = {};
    r.reportedOffMesh = false;
  }
  crowd_.reset();
  mesh_.reset();
  fromFile_ = false;
  // Made now that the old crowd's memory is free for it.
  NavMeshRebuild::makeCrowd(baked, crowdSettings());
  adopt(std::move(baked));
  ++rebuilds_;
}

void NavigationSystem::trackStaticCollider(Collider& c) {
  statics_.push_back({&c, false});
  // Before the first build there is nothing to differ from: ensureMesh takes stock of every
  // tracked collider itself.
  if (meshTried_ && shapesWalkableGeometry(c)) staticsAddedOrRemoved_ = true;
}

void NavigationSystem::untrackCollider(const Collider& c) {
  for (size_t i = 0; i < statics_.size(); ++i) {
    if (statics_[i].collider != &c) continue;
    // A collider that gave the mesh nothing can go without a rebuild.
    if (statics_[i].inMesh) staticsAddedOrRemoved_ = true;
    // The list's order carries no meaning, so the last entry fills the gap.
    statics_[i] = statics_.back();
    statics_.pop_back();
    return;
  }
}

void NavigationSystem::dropMesh() {
  // A bake for the scene left behind is of no use; one baked ahead for a
  // change still to come is kept, in case the next scene comes to it.
  rebuild_.take();
  if (swapAhead_ >= 0) {
    takeAhead(ahead_[swapAhead_], false);
    ahead_[swapAhead_].geometry.clear();
    swapAhead_ = -1;
  }
  for (Record& r : records_) {
    r.handle = {};
    r.hasDestination = false;
    r.reportedOffMesh = false;
  }
  crowd_.reset();
  mesh_.reset();
  meshTried_ = false;
  fromFile_ = false;
  rebuilds_ = 0;
}

std::string NavigationSystem::bakeCurrentScene() {
  auto file = bakedFilePath();
  if (!file) return "NAV: the current scene is not in the scene list; nothing baked";
  // world_ is set here, or bakedFilePath would have given nothing. The mesh in use is left alone;
  // only the file is written.
  nav::NavMeshResult built = nav::buildNavMesh(sceneWalkableGeometry(*world_), build_);
  if (!built.ok()) return built.error;
  return nav::saveNavMesh(*built.mesh, *file);
}

// --- Lifecycle --------------------------------------------------------------

void NavigationSystem::componentAlive(Component& c) {
  if (auto* collider = dynamic_cast<Collider*>(&c)) {
    if (!collider->getComponent<Rigidbody>()) trackStaticCollider(*collider);
    return;
  }
  // A body makes its object's colliders move with it: they leave the walkable geometry.
  if (dynamic_cast<Rigidbody*>(&c)) {
    for (const auto& other : c.object().components())
      if (auto* collider = dynamic_cast<Collider*>(other.get())) untrackCollider(*collider);
    return;
  }
  auto* agent = dynamic_cast<NavAgent*>(&c);
  if (!agent) return;
  if (!world_) world_ = dynamic_cast<World*>(&c.engine());
  // Room for a level's whole crowd before play, so a new high of walkers
  // mid-level takes no allocation; past it the lists grow as before.
  constexpr size_t kAgentsBeforePlay = 1024;
  if (records_.capacity() < kAgentsBeforePlay) {
    records_.reserve(kAgentsBeforePlay);
    freeSlots_.reserve(kAgentsBeforePlay);
  }
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
    freeSlots_.reserve(records_.capacity());  // freeing a record never allocates
  }
  records_[slot] = Record{};
  records_[slot].agent = agent;
  NavigationAccess::bind(*agent, this, slot);
}

void NavigationSystem::componentRemoved(Component& c) {
  if (auto* collider = dynamic_cast<Collider*>(&c)) {
    untrackCollider(*collider);
    return;
  }
  auto* agent = dynamic_cast<NavAgent*>(&c);
  // An agent bound to another system, or to none, has no record here.
  if (!agent || NavigationAccess::link(*agent) != this) return;
  uint32_t slot = NavigationAccess::slot(*agent);
  // Must come before the record is wiped, which loses the handle.
  if (crowd_ && records_[slot].handle.isValid()) crowd_->removeAgent(records_[slot].handle);
  records_[slot] = Record{};
  freeSlots_.push_back(slot);
  NavigationAccess::unbind(*agent);
}

void NavigationSystem::sceneChanged(World& world) {
  world_ = &world;
  dropMesh();
}

// --- The frame --------------------------------------------------------------

void NavigationSystem::frameBegin(World& world) {
  world_ = &world;
  for (Ahead& a : ahead_) startDue(a);
  if (rebuildUnderWay() && --framesToSwap_ <= 0) swapInRebuild();
  // Changes made during a bake are against what that bake was made of.
  if (!rebuildUnderWay() && meshTried_ && staticCollidersChanged()) startRebuild();
  if (records_.size() == freeSlots_.size()) return;
  ensureMesh();
  if (!crowd_) return;
  for (Record& r : records_) {
    if (!r.agent) continue;
    if (r.handle.isValid()) sync(r);
    else join(r);
  }
  const float dt = world.time().deltaTime;
  crowd_->update(dt);
  for (Record& r : records_)
    if (r.agent && r.handle.isValid() && r.active) writeBack(r, dt);
}

nav::AgentSettings NavigationSystem::settingsOf(const NavAgent& agent) const {
  nav::AgentSettings s;
  // The crowd gets usable numbers whatever the fields hold: a radius of 3 becomes 2, and 0 becomes
  // 0.01.
  s.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
  s.height = std::max(agent.height, 0.01f);
  s.speed = std::max(agent.speed, 0.0f);
  s.acceleration = std::max(agent.acceleration, 0.0f);
  s.stoppingDistance = std::max(agent.stoppingDistance, 0.0f);
  return s;
}

bool NavigationSystem::join(Record& r) {
  NavAgent& agent = *r.agent;
  if (!crowd_ || !agent.isActiveAndEnabled()) return false;
  const Vec3 at = agent.transform().position();
  r.handle = crowd_->addAgent(at, settingsOf(agent));
  if (!r.handle.isValid()) {
    // Joining is retried every frame, so the flag keeps this to one message until the mesh is
    // replaced.
    if (!r.reportedOffMesh)
      log_.line("NAV: " + agent.object().path() + ": NavAgent: no navigation mesh near " + pointText(at));
    r.reportedOffMesh = true;
    return false;
  }
  r.active = true;
  r.speed = agent.speed;
  r.acceleration = agent.acceleration;
  r.stoppingDistance = agent.stoppingDistance;
  // Restores a destination set earlier or kept through a rebuild. A stopped agent gets it from
  // setStopped when it resumes.
  if (r.hasDestination && !agent.isStopped()) crowd_->setDestination(r.handle, r.destination);
  agent.transform().setPosition(crowd_->position(r.handle));
  // Read back from the transform, not taken from the crowd, so that any rounding on the way does
  // not look like a move by game code in sync.
  r.written = agent.transform().position();
  return true;
}

void NavigationSystem::sync(Record& r) {
  NavAgent& agent = *r.agent;
  const bool active = agent.isActiveAndEnabled();
  if (active != r.active) {
    crowd_->setEnabled(r.handle, active);
    r.active = active;
  }
  if (!active) return;
  // With a threshold of 0.001, a drift of 0.0004 is ignored, while a shift of 0.5 warps the agent
  // to its new place.
  if (Vec3 at = agent.transform().position(); distance(at, r.written) > kMovedByHand) {
    crowd_->warp(r.handle, at);
    r.written = at;
  }
  // Each assignment inside a call also records the new value, so the crowd hears of a change once.
  if (agent.speed != r.speed) crowd_->setSpeed(r.handle, r.speed = agent.speed);
  if (agent.acceleration != r.acceleration) crowd_->setAcceleration(r.handle, r.acceleration = agent.acceleration);
  if (agent.stoppingDistance != r.stoppingDistance)
    crowd_->setStoppingDistance(r.handle, r.stoppingDistance = agent.stoppingDistance);
}

void NavigationSystem::writeBack(Record& r, float dt) {
  Transform& t = r.agent->transform();
  t.setPosition(crowd_->position(r.handle));
  r.written = t.position();
  Vec3 v = crowd_->velocity(r.handle);
  // Height is left out so that an agent on a slope turns without tilting. The turn is limited per
  // frame: an angularSpeed of 120 with a dt of 0.05 allows 6.
  Vec3 flat{v.x, 0, v.z};
  if (flat.length() > kTurningSpeed) t.rotateTowards(Quat::lookRotation(flat.normalized()), r.agent->angularSpeed * dt);
}

// --- Agents' operations -----------------------------------------------------

NavigationSystem::Record* NavigationSystem::recordOf(const NavAgent& agent) {
  // The pointer goes into records_, which may grow when an agent is added, so it must not be kept
  // beyond the call.
  return NavigationAccess::link(agent) == this ? &records_[NavigationAccess::slot(agent)] : nullptr;
}
const NavigationSystem::Record* NavigationSystem::recordOf(const NavAgent& agent) const {
  return NavigationAccess::link(agent) == this ? &records_[NavigationAccess::slot(agent)] : nullptr;
}

bool NavigationSystem::setDestination(NavAgent& agent, Vec3 target) {
  Record* r = recordOf(agent);
  ensureMesh();
  if (!r || !mesh_) return false;
  // Joins at once instead of waiting for the next frame, so the crowd can judge the target now.
  if (!r->handle.isValid()) join(*r);
  if (r->handle.isValid()) {
    if (agent.isStopped()) {
      // Planned when the agent walks on; refused now if it could never be.
      if (!mesh_->nearestPoint(target)) return false;
    } else if (!crowd_->setDestination(r->handle, target)) {
      return false;
    }
    auto snapped = crowd_->destination(r->handle);
    // The crowd's own version of the point is kept where it has one, otherwise the target as
    // given.
    r->destination = snapped ? *snapped : target;
  } else {
    // An agent outside the crowd may still be given a destination; join hands it over later.
    auto snapped = mesh_->nearestPoint(target);
    if (!snapped) return false;
    r->destination = *snapped;
  }
  r->hasDestination = true;
  return true;
}

Vec3 NavigationSystem::destination(const NavAgent& agent) const {
  const Record* r = recordOf(agent);
  return r && r->hasDestination ? r->destination : agent.transform().position();
}

float NavigationSystem::remainingDistance(const NavAgent& agent) const {
  const Record* r = recordOf(agent);
  // Infinity keeps a test such as "closer than 2" false for an agent that is going nowhere.
  if (!r || !r->hasDestination) return kInfinity;
  // Outside the crowd there is no path to measure, so this is the straight line.
  if (!r->handle.isValid()) return distance(agent.transform().position(), r->destination);
  if (agent.isStopped()) return r->stoppedRemaining;
  return crowd_->remainingDistance(r->handle);
}

bool NavigationSystem::isOnNavMesh(const NavAgent& agent) const {
  const Record* r = recordOf(agent);
  return r && r->handle.isValid();
}

bool NavigationSystem::hasArrived(const NavAgent& agent) const {
  const Record* r = recordOf(agent);
  return r && r->handle.isValid() && r->hasDestination && crowd_->status(r->handle) == nav::AgentStatus::Arrived;
}

void NavigationSystem::setStopped(NavAgent& agent, bool stopped) {
  Record* r = recordOf(agent);
  // Nothing to pause or resume in the crowd; the agent's own flag is enough, since join and
  // setDestination read it.
  if (!r || !r->handle.isValid() || !r->hasDestination) return;
  if (stopped) {
    // Must be read before the destination is cleared; remainingDistance returns this value during
    // the stop.
    r->stoppedRemaining = crowd_->remainingDistance(r->handle);
    crowd_->clearDestination(r->handle);
  } else {
    crowd_->setDestination(r->handle, r->destination);
  }
}

void NavigationSystem::resetPath(NavAgent& agent) {
  Record* r = recordOf(agent);
  if (!r) return;
  r->hasDestination = false;
  if (r->handle.isValid()) crowd_->clearDestination(r->handle);
}

bool NavigationSystem::warp(NavAgent& agent, Vec3 position) {
  Record* r = recordOf(agent);
  if (!r) return false;
  ensureMesh();
  if (!r->handle.isValid()) {
    // The agent stays at this position even if join then finds no mesh near it and returns false.
    agent.transform().setPosition(position);
    return join(*r);
  }
  if (!crowd_->warp(r->handle, position)) return false;
  agent.transform().setPosition(crowd_->position(r->handle));
  // Without this, the next sync would take the jump for a move by game code and warp again.
  r->written = agent.transform().position();
  return true;
}

Vec3 NavigationSystem::velocity(const NavAgent& agent) const {
  const Record* r = recordOf(agent);
  return r && r->handle.isValid() && r->active ? crowd_->velocity(r->handle) : Vec3{};
}

// --- Queries ----------------------------------------------------------------

void NavigationSystem::startDue(Ahead& a) {
  if (!a.due) return;
  a.due = false;
  a.bake.start(a.geometry, build_);
}

NavMeshRebuild::Baked NavigationSystem::takeAhead(Ahead& a, bool wanted) {
  // Frame starts start what is due before any change is looked at, so this is for safety.
  if (wanted) startDue(a);
  a.due = false;
  return a.bake.take();
}

int NavigationSystem::bakedAheadWaiting() const {
  int waiting = 0;
  for (int i = 0; i < kAheadSlots; ++i) waiting += ahead_[i].held() && i != swapAhead_;
  return waiting;
}

void NavigationSystem::bakeAhead(std::span<Object* const> switchedOn, std::span<Object* const> switchedOff) {
#ifdef OVR_NAV_BAKE_THREAD
  if (!world_) return;
  switchedWalkableGeometry(*world_, switchedOn, switchedOff, switched_);
  const nav::WalkableGeometry& geometry = switched_;
  // The slot asked for longest ago gives way, unless a change under way takes its mesh.
  Ahead* slot = nullptr;
  for (int i = 0; i < kAheadSlots; ++i) {
    Ahead& a = ahead_[i];
    // Asked for again (not the one a change under way is taking): it stays.
    if (i != swapAhead_ && a.held() && sameGeometry(geometry, a.geometry)) {
      a.asked = ++aheadAsked_;
      return;
    }
    if (i != swapAhead_ && (!slot || !a.held() || (slot->held() && a.asked < slot->asked)))
      slot = &a;
  }
  takeAhead(*slot, false);  // a mesh for another arrangement, no longer wanted
  std::swap(slot->geometry, switched_);  // the lists trade places, keeping their room
  slot->asked = ++aheadAsked_;
  slot->due = true;
#else
  // One thread: a bake ahead would only move the stall to another frame.
  (void)switchedOn;
  (void)switchedOff;
#endif
}

bool NavigationSystem::samplePosition(Vec3 point, float maxDistance, Vec3& onMesh) {
  ensureMesh();
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!mesh_ || !(maxDistance > 0)) return false;
  auto found = mesh_->nearestPoint(point, {maxDistance, maxDistance, maxDistance});
  // The search reaches equally far along each axis, so it can find points beyond the distance: 0.9
  // off on two axes is about 1.27 away, too far for a limit of 1.
  if (!found || distance(*found, point) > maxDistance) return false;
  onMesh = *found;
  return true;
}

bool NavigationSystem::calculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
  path = {};
  ensureMesh();
  if (!mesh_) return false;
  nav::NavPath found = mesh_->findPath(from, to);
  path.complete = found.complete;
  // The corners found are handed over even when the path is incomplete and the result is false.
  path.corners = std::move(found.points);
  path.length = found.length;
  return path.complete;
}

}  // namespace ovr
