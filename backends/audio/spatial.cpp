/*
 * Turns a sound's position and the listener's pose into left and right gains: distance sets the
 * overall level and direction splits it between the ears.
 */
#include "backends/audio/spatial.h"

#include <algorithm>

namespace ovr::audio {

// With min 2 and max 50, distance 10 gives 0.2 and distance 80 stays at 0.04. The 0.01 floor keeps
// the divisor above zero.
float distanceGain(float distance, float minDistance, float maxDistance) {
  float lo = std::max(minDistance, 0.01f);
  float hi = std::max(maxDistance, lo);
  float d = std::clamp(distance, lo, hi);
  return lo / d;
}

StereoGain panGain(float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  return {1.0f - kPanDepth * std::max(pan, 0.0f), 1.0f - kPanDepth * std::max(-pan, 0.0f)};
}

StereoGain placementGain(const Placement& placement, const Listener& listener) {
  if (placement.is2D) return {1.0f, 1.0f};
  Vec3 offset = placement.position - listener.position;
  float d = offset.length();
  float gain = distanceGain(d, placement.minDistance, placement.maxDistance);
  // A sound at the listener's head has no direction: keep it centred.
  float pan = d > kEpsilon ? dot(offset / d, listener.rotation * Vec3::right()) : 0.0f;
  StereoGain g = panGain(pan);
  return {g.left * gain, g.right * gain};
}

}  // namespace ovr::audio
