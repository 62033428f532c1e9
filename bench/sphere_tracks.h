// The moving spheres of the physics benchmarks: each goes one unit per step in
// a straight line of its own, wrapping round a 100 x 100 m area. The same seed
// every run, so every benchmark moves the same spheres.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "platform/math.h"

namespace ovr::bench {

inline constexpr float kArea = 100.0f;
inline constexpr float kRadius = 0.5f;

struct Track {
  float x, z, dx, dz;
  void advance() {
    x = std::fmod(x + dx + kArea, kArea);
    z = std::fmod(z + dz + kArea, kArea);
  }
};

inline std::vector<Track> makeTracks(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(0, kArea), angle(0, 2 * kPi);
  std::vector<Track> tracks(static_cast<size_t>(n));
  for (Track& t : tracks) {
    float a = angle(rng);
    t = {pos(rng), pos(rng), std::cos(a), std::sin(a)};
  }
  return tracks;
}

}  // namespace ovr::bench
