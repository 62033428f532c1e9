// Float samples to 16-bit little-endian PCM, as WAV files and devices take them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ovr::audio {

inline std::int16_t toPcm16(float v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Writes `count` samples as little-endian bytes (2 per sample) into `out`.
inline void toPcm16Bytes(const float* in, int count, std::uint8_t* out) {
  for (int i = 0; i < count; ++i) {
    auto u = static_cast<std::uint16_t>(toPcm16(in[i]));
    out[2 * i] = static_cast<std::uint8_t>(u & 0xFF);
    out[2 * i + 1] = static_cast<std::uint8_t>(u >> 8);
  }
}

}  // namespace ovr::audio
