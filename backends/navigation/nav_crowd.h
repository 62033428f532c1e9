// Agents that walk a navigation mesh together, steering round each other
// (DetourCrowd underneath). The engine adds agents, sets destinations and
// calls update(dt) once per step; positions and velocities are read back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/navigation/agent_settings.h"
#include "backends/navigation/nav_heap.h"
#include "backends/navigation/nav_mesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace ovr::nav {

// An agent never has to come closer than this to count as arrived, so a
// stopping distance of 0 still ends (the crowd slows down near the goal).
inline constexpr float kArrivalTolerance = 0.05f;

class NavCrowd : public NavHeapObject {
 public:
  // `mesh` must outlive the crowd. Check isValid() afterwards.
  explicit NavCrowd(const NavMesh& mesh, const CrowdSettings& settings = {});
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  bool isValid() const { return crowd_ != nullptr; }
  // Why the last call that could fail did fail ("NAV: ...").
  std::string_view lastError() const { return lastError_; }
  int capacity() const { return int(slots_.size()); }
  int agentCount() const { return int(slots_.size() - freeSlots_.size()); }

  // Places the agent on the mesh point nearest `position`. An invalid handle
  // means the crowd is full, the point is off the mesh or settings are bad.
  AgentHandle addAgent(Vec3 position, const AgentSettings& settings = {});
  void removeAgent(AgentHandle agent);
  bool contains(AgentHandle agent) const { return find(agent) != nullptr; }

  // Snaps `target` to the mesh and plans a path there during the next
  // update. False, leaving the agent as it was, when no mesh point is near.
  // An agent arrives (status Arrived, velocity 0) once its remaining path is
  // at or below its stopping distance; it then stays in the crowd, so others
  // steer round it and may nudge it, but it walks no further of its own.
  bool setDestination(AgentHandle agent, Vec3 target);
  // Forgets the destination; the agent brakes and stands.
  void clearDestination(AgentHandle agent);
  std::optional<Vec3> destination(AgentHandle agent) const;

  // Path length still to walk: 0 once arrived; infinity with no destination
  // or when the destination cannot be reached; the straight-line distance
  // while the path is still pending; for an agent that is off, the value it
  // had when switched off.
  float remainingDistance(AgentHandle agent) const;
  AgentStatus status(AgentHandle agent) const;

  // An agent switched off leaves the simulation: it keeps its place, others
  // walk through it, and it resumes its destination when switched on.
  void setEnabled(AgentHandle agent, bool enabled);
  bool isEnabled(AgentHandle agent) const;

  // Teleports to the mesh point nearest `position` and replans towards the
  // destination, if any. False when no mesh point is near.
  bool warp(AgentHandle agent, Vec3 position);

  Vec3 position(AgentHandle agent) const;
  Vec3 velocity(AgentHandle agent) const;
  AgentSettings settings(AgentHandle agent) const;

  // Take effect from the next update. Negative or non-finite values are refused.
  bool setSpeed(AgentHandle agent, float speed);
  bool setAcceleration(AgentHandle agent, float acceleration);
  bool setStoppingDistance(AgentHandle agent, float distance);

  // Moves every agent by `dt` seconds; a step that is not positive does nothing.
  void update(float dt);

 private:
  struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
    bool enabled = true;
    bool hasDestination = false;
    bool arrived = false;
    int crowdIndex = -1;  // -1 while switched off
    AgentSettings settings;
    Vec3 keptPosition;    // where an agent that is off stands
    float keptRemaining = 0;
    Vec3 destination;
    unsigned int destinationRef = 0;
  };
  struct CrowdDeleter { void operator()(dtCrowd* c) const; };

  Slot* find(AgentHandle agent);
  const Slot* find(AgentHandle agent) const;
  const dtCrowdAgent* agentOf(const Slot& slot) const;
  bool snap(Vec3 point, Vec3& onMesh, unsigned int& ref) const;
  std::string refusalToAdd(Vec3 position, const AgentSettings& settings, Vec3& onMesh) const;
  bool joinCrowd(Slot& slot, Vec3 position);
  void requestDestination(Slot& slot);
  void pushParameters(const Slot& slot);
  float pathLength(const dtCrowdAgent& agent) const;
  float remainingOf(const Slot& slot) const;
  void settleArrival(Slot& slot);
  bool fail(std::string message);
  bool failOffMesh(const char* what, Vec3 p);
  static constexpr size_t kMessageRoom = 160;

  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  CrowdSettings crowdSettings_;
  // In the navigation heap: a crowd made for a mesh baked again in play
  // allocates nothing from the system.
  NavVector<Slot> slots_;
  NavVector<std::uint32_t> freeSlots_;
  // Scratch for path lengths, sized once so reading them allocates nothing.
  mutable NavVector<float> corners_;
  NavText lastError_;
};

}  // namespace ovr::nav
