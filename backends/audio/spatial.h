// Where a sound sits relative to the listener, turned into two channel gains.
#pragma once

#include "platform/math.h"

namespace ovr::audio {

struct StereoGain {
  float left = 1, right = 1;
};

// How a sound is placed in the world. 2D sounds (UI, music) ignore the rest.
struct Placement {
  Vec3 position;
  bool is2D = false;
  // Full volume up to minDistance, falling as minDistance / distance up to
  // maxDistance, and no quieter beyond it.
  float minDistance = 1.0f;
  float maxDistance = 100.0f;
};

struct Listener {
  Vec3 position;
  Quat rotation;
};

// Inverse-distance gain, clamped to [minDistance, maxDistance]; nonsensical
// ranges (min <= 0, max < min) are corrected rather than rejected.
float distanceGain(float distance, float minDistance, float maxDistance);

// pan in [-1 (left), 1 (right)]: the ear facing the sound stays at 1 and the
// other falls to 1 - kPanDepth, so a centred sound is as loud as a 2D one.
inline constexpr float kPanDepth = 0.7f;
StereoGain panGain(float pan);

// Pan comes from the listener's right axis (+x in its own frame; left-handed).
StereoGain placementGain(const Placement& placement, const Listener& listener);

}  // namespace ovr::audio
