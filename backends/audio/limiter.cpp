#include "backends/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace ovr::audio {
namespace {

float fromDb(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

Limiter::Limiter(int sampleRate, LimiterConfig config) {
  ceiling_ = fromDb(std::min(config.ceilingDb, 0.0f));
  // A knee at or over the ceiling would leave no room to bend in: keep it under.
  knee_ = std::min(fromDb(config.kneeDb), ceiling_ * 0.99f);
  const float frames = std::max(config.releaseSeconds, 1e-4f) * float(std::max(sampleRate, 1));
  release_ = 1.0f - std::exp(-1.0f / frames);
}

float Limiter::targetGain(float peak) const {
  if (peak <= knee_) return 1.0f;
  // tanh bends the peak from the knee towards the ceiling with the slope of 1 at
  // the knee (no corner in the curve), and stays under the ceiling however loud.
  // Aimed a hair under the ceiling, so float rounding of a peak far past it cannot land on it.
  const float top = ceiling_ * 0.9999f;
  const float room = top - knee_;
  const float bent = knee_ + room * std::tanh((peak - knee_) / room);
  return bent / peak;
}

void Limiter::process(float* stereo, int frames) {
  if (stereo == nullptr) return;
  for (int f = 0; f < frames; ++f) {
    float& left = stereo[2 * f];
    float& right = stereo[2 * f + 1];
    // A broken sample is dropped rather than let into the gain, which it would hold for good.
    if (!std::isfinite(left) || !std::isfinite(right)) {
      left = right = 0;
      continue;
    }
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float target = targetGain(peak);
    // Down at once, so no frame passes over the curve; back up over the release.
    // Rising towards the target from below never passes it, so the ceiling holds;
    // the last 0.001 dB (or a step too small for a float to take) snaps, or
    // rounding would leave the gain a hair under 1 for good.
    const float next = gain_ + (target - gain_) * release_;
    gain_ = target <= gain_ || next == gain_ || target - next < 1e-4f ? target : next;
    // A frame the limiter does not touch keeps its exact samples.
    if (gain_ == 1.0f) continue;
    left *= gain_;
    right *= gain_;
  }
}

}  // namespace ovr::audio
