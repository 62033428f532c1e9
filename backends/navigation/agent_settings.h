// What the crowd is told about each agent and about itself.
#pragma once

#include <cstdint>

#include "backends/navigation/nav_mesh.h"

namespace ovr::nav {

// How hard an agent works to steer round others; higher costs more per update.
enum class Avoidance : std::uint8_t { None, Low, Medium, High };

struct AgentSettings {
  float radius = 0.4f;         // metres; at most CrowdSettings::maxAgentRadius
  float height = 1.8f;         // metres
  float speed = 3.5f;          // top speed, m/s
  float acceleration = 8.0f;   // m/s^2
  // The agent stops once its remaining path is at or below this, in metres.
  float stoppingDistance = 0.1f;
  Avoidance avoidance = Avoidance::Medium;
  // How strongly agents push apart when they crowd; 0 turns separation off.
  float separationWeight = 2.0f;
};

struct CrowdSettings {
  int maxAgents = 256;
  float maxAgentRadius = 1.0f;
  // Half size of the box in which destinations, warps and new agents are
  // snapped to the mesh.
  Vec3 searchExtents = kDefaultSearchExtents;
};

// Stays tied to one agent: once that agent is removed the handle is stale and
// every call ignores it, even after its slot is reused.
struct AgentHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no agent
  bool isValid() const { return generation != 0; }
  bool operator==(const AgentHandle&) const = default;
};

enum class AgentStatus : std::uint8_t {
  Invalid,      // stale or empty handle
  Off,          // switched off: stands still, out of the simulation
  Idle,         // no destination
  PathPending,  // destination set, path not planned yet (planned during update)
  Moving,       // walking a complete path
  Unreachable,  // the destination cannot be reached: walks to the nearest point
  NoPath,       // planning failed
  Arrived,      // stopped within its stopping distance of the destination
};

}  // namespace ovr::nav
