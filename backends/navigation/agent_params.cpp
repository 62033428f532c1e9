/*
 * Checks agent settings and translates them for DetourCrowd. agentParams() copies values without
 * checking them, so it relies on settings that passed checkAgentSettings(). The avoidance index it
 * writes picks one of the presets that configureAvoidance() stores in the crowd, so the two must
 * keep the same order.
 */
#include "backends/navigation/agent_params.h"

#include <cmath>

namespace ovr::nav {
namespace {

// Rejects NaN and infinity as well as negative values.
bool atLeastZero(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

std::string checkAgentSettings(const AgentSettings& s, float maxAgentRadius) {
  if (!(std::isfinite(s.radius) && s.radius > 0 && s.radius <= maxAgentRadius))
    return "NAV: agent radius " + std::to_string(s.radius) + " is outside (0, " +
           std::to_string(maxAgentRadius) + "]";
  if (!(std::isfinite(s.height) && s.height > 0)) return "NAV: agent height must be above 0";
  if (!atLeastZero(s.speed) || !atLeastZero(s.acceleration) || !atLeastZero(s.stoppingDistance) ||
      !atLeastZero(s.separationWeight))
    return "NAV: agent speed, acceleration, stopping distance and separation must be 0 or more";
  return {};
}

dtCrowdAgentParams agentParams(const AgentSettings& s) {
  dtCrowdAgentParams p{};
  p.radius = s.radius;
  p.height = s.height;
  p.maxSpeed = s.speed;
  p.maxAcceleration = s.acceleration;
  // Ranges as multiples of the radius: neighbours within 12 radii are seen,
  // the path is shortcut up to 30 radii ahead.
  p.collisionQueryRange = s.radius * 12.0f;
  // With the default radius of 0.4 m the two ranges are 4.8 m and 12 m.
  p.pathOptimizationRange = s.radius * 30.0f;
  p.separationWeight = s.separationWeight;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (s.avoidance != Avoidance::None) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (s.separationWeight > 0) p.updateFlags |= DT_CROWD_SEPARATION;
  // Low, Medium and High are 1 to 3 in the enum but the presets start at 0, so Medium gives 1.
  // None would give -1, so it takes 0, which goes unused while the avoidance flag is off.
  p.obstacleAvoidanceType =
      s.avoidance == Avoidance::None ? 0 : static_cast<unsigned char>(int(s.avoidance) - 1);
  p.queryFilterType = 0;
  return p;
}

void configureAvoidance(dtCrowd& crowd) {
  struct Preset { unsigned char divs, rings, depth; };
  // Adaptive sampling: more divisions, rings and depth steer better and cost more.
  constexpr Preset presets[3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  for (int i = 0; i < 3; ++i) {
    // Copying preset 0 keeps the existing values of the fields not set below. The first pass
    // rewrites preset 0 itself, but only in fields that each pass sets anyway.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = presets[i].divs;
    params.adaptiveRings = presets[i].rings;
    params.adaptiveDepth = presets[i].depth;
    crowd.setObstacleAvoidanceParams(i, &params);
  }
}

}  // namespace ovr::nav
