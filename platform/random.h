// The shared seedable random generator: the same seed gives the same run.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace ovr {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }

  void setSeed(uint64_t seed) {
    // Spread the seed over both words so nearby seeds give unrelated streams.
    s0_ = splitMix(seed);
    s1_ = splitMix(seed);
  }

  uint64_t next() {
    uint64_t a = s0_, b = s1_;
    uint64_t result = a + b;
    b ^= a;
    s0_ = rotl(a, 24) ^ b ^ (b << 16);
    s1_ = rotl(b, 37);
    return result;
  }
  // A float in [0, 1].
  float value() { return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
  }
  // A float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
  }
  Vec3 insideUnitSphere() {
    for (;;) {
      Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
      if (p.sqrLength() <= 1.0f) return p;
    }
  }

 private:
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  uint64_t s0_ = 0, s1_ = 0;
};

}  // namespace ovr
