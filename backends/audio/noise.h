// Seeded white noise: the same seed gives the same samples on every run and
// every standard library (std::uniform_*_distribution is not portable).
#pragma once

#include <cstdint>

namespace ovr::audio {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint64_t seed) : state_(seed) {}

  // Uniform in [-1, 1).
  float next() {
    // splitmix64: tiny, fast, and well mixed even for small consecutive seeds.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return float(z >> 40) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint64_t state_;
};

}  // namespace ovr::audio
