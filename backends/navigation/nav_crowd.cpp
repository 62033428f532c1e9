#include "backends/navigation/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <utility>
#include <algorithm>

#include "backends/navigation/agent_params.h"
#include "backends/navigation/detour_convert.h"

namespace ovr::nav {
namespace {

// The header stores polygon references as plain unsigned int to stay free of Detour includes; a
// Detour build with 64-bit references has to stop here rather than cut them short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "Slot::destinationRef holds a dtPolyRef");

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// dtCrowd keeps corridors of at most 256 polygons; a straight path has one corner more.
constexpr int kMaxCorners = 258;

bool finiteAtLeastZero(float v) { return std::isfinite(v) && v >= 0; }

std::string describe(Vec3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavCrowd::NavCrowd(const NavMesh& mesh, const CrowdSettings& settings)
    : crowdSettings_(settings), corners_(3 * kMaxCorners) {
  lastError_.reserve(kMessageRoom);
  if (settings.maxAgents <= 0 || !(settings.maxAgentRadius > 0)) {
    lastError_ = "NAV: a crowd needs room for at least one agent and a radius above 0";
    return;
  }
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  if (!crowd || !crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.detourMesh())) {
    lastError_.assign("NAV: could not set up a crowd of " + std::to_string(settings.maxAgents) + " agents");
    return;
  }
  configureAvoidance(*crowd);
  crowd_ = std::move(crowd);
  slots_.resize(std::size_t(settings.maxAgents));
  freeSlots_.reserve(slots_.size());
  // Hand out low indices first.
  for (std::size_t i = slots_.size(); i-- > 0;) freeSlots_.push_back(std::uint32_t(i));
}

NavCrowd::~NavCrowd() = default;

bool NavCrowd::fail(std::string message) {
  lastError_.assign(message);
  return false;
}

bool NavCrowd::failOffMesh(const char* what, Vec3 p) {
  // Written into the kept message's own memory: a crowd chasing a target off
  // the mesh is refused every frame, and that must not allocate every frame.
  char text[kMessageRoom];
  std::snprintf(text, sizeof text, "NAV: %s (%f, %f, %f) is not near the mesh", what, p.x, p.y, p.z);
  lastError_.assign(text);
  return false;
}

NavCrowd::Slot* NavCrowd::find(AgentHandle agent) {
  return const_cast<Slot*>(std::as_const(*this).find(agent));
}

// Both index and generation must match. A handle with index 3 and generation 1 stops resolving
// once removeAgent has moved slot 3 on to generation 2, even if a new agent lives there.
const NavCrowd::Slot* NavCrowd::find(AgentHandle agent) const {
  if (!agent.isValid() || agent.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[agent.index];
  return slot.used && slot.generation == agent.generation ? &slot : nullptr;
}

// Null for an agent that is off; callers then fall back on the slot's kept values.
const dtCrowdAgent* NavCrowd::agentOf(const Slot& slot) const {
  return slot.crowdIndex >= 0 ? crowd_->getAgent(slot.crowdIndex) : nullptr;
}

// Searches with the crowd's own query and filter 0. Detour reports success with reference 0 when
// the box holds no polygon, so the status alone is not enough. The outputs are written only on
// success, which lets callers snap before they change any state.
bool NavCrowd::snap(Vec3 point, Vec3& onMesh, unsigned int& ref) const {
  float nearest[3];
  dtPolyRef found = 0;
  const dtNavMeshQuery* query = crowd_->getNavMeshQuery();
  if (dtStatusFailed(query->findNearestPoly(DetourVec(point).v, DetourVec(crowdSettings_.searchExtents).v,
                                            crowd_->getFilter(0), &found, nearest)) ||
      found == 0 || !withinExtents(point, fromDetour(nearest), crowdSettings_.searchExtents))
    return false;
  onMesh = fromDetour(nearest);
  ref = found;
  return true;
}

// Detour gives the agent a fresh index, or -1 when it has no room. The new agent has no target
// yet, so a slot with a destination needs requestDestination() afterwards.
bool NavCrowd::joinCrowd(Slot& slot, Vec3 position) {
  dtCrowdAgentParams params = agentParams(slot.settings);
  slot.crowdIndex = crowd_->addAgent(DetourVec(position).v, &params);
  return slot.crowdIndex >= 0;
}

// Skipping arrived agents keeps one that is switched off and on again at its goal from setting out
// anew.
void NavCrowd::requestDestination(Slot& slot) {
  if (slot.crowdIndex < 0 || !slot.hasDestination || slot.arrived) return;
  crowd_->requestMoveTarget(slot.crowdIndex, slot.destinationRef, DetourVec(slot.destination).v);
}

// An agent that is off needs no push, because joinCrowd() builds its parameters from the slot's
// settings when it returns.
void NavCrowd::pushParameters(const Slot& slot) {
  if (slot.crowdIndex < 0) return;
  dtCrowdAgentParams params = agentParams(slot.settings);
  crowd_->updateAgentParameters(slot.crowdIndex, &params);
}

// The crowd is tested first because snap() dereferences it. `onMesh` is filled in only when the
// answer is empty.
std::string NavCrowd::refusalToAdd(Vec3 position, const AgentSettings& settings, Vec3& onMesh) const {
  if (!crowd_) return "NAV: the crowd was not set up";
  if (std::string e = checkAgentSettings(settings, crowdSettings_.maxAgentRadius); !e.empty()) return e;
  if (freeSlots_.empty()) return "NAV: crowd is full (" + std::to_string(slots_.size()) + " agents)";
  unsigned int ref = 0;
  if (!snap(position, onMesh, ref)) return "NAV: agent position " + describe(position) + " is not near the mesh";
  return {};
}

AgentHandle NavCrowd::addAgent(Vec3 position, const AgentSettings& settings) {
  Vec3 onMesh;
  if (std::string refusal = refusalToAdd(position, settings, onMesh); !refusal.empty()) {
    fail(std::move(refusal));
    return {};
  }
  // The index is only read here and popped after Detour has accepted the agent, so a refused join
  // leaves the slot on the free list.
  std::uint32_t index = freeSlots_.back();
  Slot& slot = slots_[index];
  std::uint32_t generation = slot.generation;
  // Wipes the last user's destination and flags; the generation is carried across, or old handles
  // could match again.
  slot = Slot{};
  slot.generation = generation;
  slot.settings = settings;
  if (!joinCrowd(slot, onMesh)) {
    fail("NAV: Detour refused the agent");
    return {};
  }
  slot.used = true;
  freeSlots_.pop_back();
  return {index, generation};
}

// A second removal with the same handle finds nothing, which keeps an index from entering the free
// list twice.
void NavCrowd::removeAgent(AgentHandle agent) {
  Slot* slot = find(agent);
  if (!slot) return;
  if (slot->crowdIndex >= 0) crowd_->removeAgent(slot->crowdIndex);
  slot->used = false;
  slot->crowdIndex = -1;
  // Generation 0 marks the empty handle, so skip it when the counter wraps.
  if (++slot->generation == 0) slot->generation = 1;
  freeSlots_.push_back(agent.index);
}

bool NavCrowd::setDestination(AgentHandle agent, Vec3 target) {
  Slot* slot = find(agent);
  if (!slot) return fail("NAV: destination for an agent that does not exist");
  Vec3 onMesh;
  unsigned int ref = 0;
  if (!snap(target, onMesh, ref)) return failOffMesh("destination", target);
  slot->hasDestination = true;
  slot->arrived = false;
  slot->destination = onMesh;
  slot->destinationRef = ref;
  slot->keptRemaining = distance(slot->keptPosition, onMesh);
  requestDestination(*slot);
  return true;
}

void NavCrowd::clearDestination(AgentHandle agent) {
  Slot* slot = find(agent);
  if (!slot) return;
  slot->hasDestination = false;
  slot->arrived = false;
  if (slot->crowdIndex >= 0) crowd_->resetMoveTarget(slot->crowdIndex);
}

std::optional<Vec3> NavCrowd::destination(AgentHandle agent) const {
  const Slot* slot = find(agent);
  if (!slot || !slot->hasDestination) return std::nullopt;
  return slot->destination;
}

// Sums the legs of the straightened path through the corridor: legs of 3 m and 4 m give 7 m. All
// calls share corners_, so even const queries on one crowd must not run on several threads at
// once. Without a usable path the result is the straight-line distance.
float NavCrowd::pathLength(const dtCrowdAgent& agent) const {
  const dtPathCorridor& corridor = agent.corridor;
  int count = 0;
  dtStatus status = crowd_->getNavMeshQuery()->findStraightPath(
      agent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), corners_.data(),
      nullptr, nullptr, &count, kMaxCorners);
  if (dtStatusFailed(status) || count == 0) return dtVdist(agent.npos, corridor.getTarget());
  float length = dtVdist(agent.npos, &corners_[0]);
  for (int i = 1; i < count; ++i) length += dtVdist(&corners_[3 * (i - 1)], &corners_[3 * i]);
  // A cut-off path still owes the way from its last corner to the target.
  length += dtVdist(&corners_[3 * (count - 1)], corridor.getTarget());
  return length;
}

// Arrival is tested first: an arrived agent still has its destination, but its Detour target was
// reset and would otherwise read as infinity.
float NavCrowd::remainingOf(const Slot& slot) const {
  if (slot.arrived) return 0;
  if (!slot.hasDestination) return kInfinity;
  const dtCrowdAgent* agent = agentOf(slot);
  if (!agent) return slot.keptRemaining;
  switch (agent->targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
      // A partial path ends short of the goal, so its length would pass for a distance that can be
      // walked.
      return agent->partial ? kInfinity : pathLength(*agent);
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      return dtVdist(agent->npos, DetourVec(slot.destination).v);
    default:
      return kInfinity;
  }
}

float NavCrowd::remainingDistance(AgentHandle agent) const {
  const Slot* slot = find(agent);
  return slot ? remainingOf(*slot) : kInfinity;
}

// The slot's flags outrank Detour's state: an agent that arrived and was then switched off reports
// Off, although its remaining distance stays 0.
AgentStatus NavCrowd::status(AgentHandle agent) const {
  const Slot* slot = find(agent);
  if (!slot) return AgentStatus::Invalid;
  if (!slot->enabled) return AgentStatus::Off;
  if (slot->arrived) return AgentStatus::Arrived;
  const dtCrowdAgent* a = agentOf(*slot);
  if (!slot->hasDestination || !a) return AgentStatus::Idle;
  switch (a->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: return a->partial ? AgentStatus::Unreachable : AgentStatus::Moving;
    case DT_CROWDAGENT_TARGET_FAILED: return AgentStatus::NoPath;
    case DT_CROWDAGENT_TARGET_NONE: return AgentStatus::Idle;
    default: return AgentStatus::PathPending;
  }
}

void NavCrowd::setEnabled(AgentHandle agent, bool enabled) {
  Slot* slot = find(agent);
  if (!slot || slot->enabled == enabled) return;
  if (!enabled) {
    // Position and remaining distance come from the live agent, so both are taken before it leaves
    // the crowd.
    slot->keptPosition = position(agent);
    slot->keptRemaining = remainingOf(*slot);
    crowd_->removeAgent(slot->crowdIndex);
    slot->crowdIndex = -1;
    slot->enabled = false;
    return;
  }
  // The crowd has a place for every slot, so joining again cannot fail.
  slot->enabled = joinCrowd(*slot, slot->keptPosition);
  requestDestination(*slot);
}

bool NavCrowd::isEnabled(AgentHandle agent) const {
  const Slot* slot = find(agent);
  return slot && slot->enabled;
}

// For an agent that is off only the kept values change, and it joins at the new place when
// switched on. Clearing `arrived` sends an agent with a destination back towards it.
bool NavCrowd::warp(AgentHandle agent, Vec3 position) {
  Slot* slot = find(agent);
  if (!slot) return fail("NAV: warp of an agent that does not exist");
  Vec3 onMesh;
  unsigned int ref = 0;
  if (!snap(position, onMesh, ref)) return fail("NAV: warp target " + describe(position) + " is not near the mesh");
  slot->arrived = false;
  slot->keptPosition = onMesh;
  if (slot->hasDestination) slot->keptRemaining = distance(onMesh, slot->destination);
  if (slot->crowdIndex < 0) return true;
  // Detour has no teleport: leaving and joining again resets the corridor cleanly.
  crowd_->removeAgent(slot->crowdIndex);
  // Joining sets a new crowdIndex, which the request after it relies on.
  joinCrowd(*slot, onMesh);
  requestDestination(*slot);
  return true;
}

Vec3 NavCrowd::position(AgentHandle agent) const {
  const Slot* slot = find(agent);
  if (!slot) return {};
  const dtCrowdAgent* a = agentOf(*slot);
  return a ? fromDetour(a->npos) : slot->keptPosition;
}

Vec3 NavCrowd::velocity(AgentHandle agent) const {
  const Slot* slot = find(agent);
  const dtCrowdAgent* a = slot ? agentOf(*slot) : nullptr;
  return a ? fromDetour(a->vel) : Vec3{};
}

AgentSettings NavCrowd::settings(AgentHandle agent) const {
  const Slot* slot = find(agent);
  return slot ? slot->settings : AgentSettings{};
}

// Stores the value in the slot as well as in Detour, so it survives switching off and warping. A
// refused value leaves the old one in force.
bool NavCrowd::setSpeed(AgentHandle agent, float speed) {
  Slot* slot = find(agent);
  if (!slot || !finiteAtLeastZero(speed)) return fail("NAV: speed must be 0 or more, for an existing agent");
  slot->settings.speed = speed;
  pushParameters(*slot);
  return true;
}

bool NavCrowd::setAcceleration(AgentHandle agent, float acceleration) {
  Slot* slot = find(agent);
  if (!slot || !finiteAtLeastZero(acceleration))
    return fail("NAV: acceleration must be 0 or more, for an existing agent");
  slot->settings.acceleration = acceleration;
  pushParameters(*slot);
  return true;
}

// Nothing is pushed to Detour, as settleArrival() reads the slot on the next update. An agent that
// has already arrived stays so, even if the distance shrinks.
bool NavCrowd::setStoppingDistance(AgentHandle agent, float distanceToStop) {
  Slot* slot = find(agent);
  if (!slot || !finiteAtLeastZero(distanceToStop))
    return fail("NAV: stopping distance must be 0 or more, for an existing agent");
  slot->settings.stoppingDistance = distanceToStop;
  return true;
}

// Ends the walk of an agent whose whole path is known and short enough. With a stopping distance
// of 0 the limit is 0.05 m. With 0.5 m, an agent 0.3 m from its goal through a wall but 6 m by
// path passes the first distance test, fails the second and walks on.
void NavCrowd::settleArrival(Slot& slot) {
  dtCrowdAgent* agent = crowd_->getEditableAgent(slot.crowdIndex);
  if (!agent || agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->partial) return;
  float stopAt = std::max(slot.settings.stoppingDistance, kArrivalTolerance);
  // The path is never shorter than the straight line, so most agents need no path walk.
  if (dtVdist(agent->npos, agent->corridor.getTarget()) > stopAt) return;
  if (pathLength(*agent) > stopAt) return;
  slot.arrived = true;
  // Dropping the target stops Detour from steering to the goal; zeroing the velocities makes the
  // agent stand at once instead of braking over later steps.
  crowd_->resetMoveTarget(slot.crowdIndex);
  dtVset(agent->vel, 0, 0, 0);
  dtVset(agent->nvel, 0, 0, 0);
  dtVset(agent->dvel, 0, 0, 0);
  agent->desiredSpeed = 0;
}

// The crowd moves first, so arrivals are judged on this step's positions. NaN and infinite steps
// are ignored along with those of 0 or less.
void NavCrowd::update(float dt) {
  if (!crowd_ || !std::isfinite(dt) || dt <= 0) return;
  crowd_->update(dt, nullptr);
  for (Slot& slot : slots_)
    if (slot.used && slot.crowdIndex >= 0 && slot.hasDestination && !slot.arrived) settleArrival(slot);
}

}  // namespace ovr::nav
