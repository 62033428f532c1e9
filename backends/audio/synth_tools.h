// Building blocks for the clip recipes: filters, envelopes and finishing steps.
#pragma once

#include <cmath>
#include <vector>

#include "platform/math.h"

namespace ovr::audio {

// First-order low-pass; the cutoff can change per sample for sweeps.
class OnePoleLowpass {
 public:
  float process(float x, float cutoffHz, float sampleRate) {
    float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / sampleRate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  float y_ = 0;
};

// Two-pole resonator: gives noise or a buzz a vowel-like formant.
class Resonator {
 public:
  float process(float x, float centreHz, float bandwidthHz, float sampleRate) {
    float r = std::exp(-kPi * bandwidthHz / sampleRate);
    float c = 2.0f * r * std::cos(2.0f * kPi * centreHz / sampleRate);
    float y = (1.0f - r) * x + c * y1_ - r * r * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float y1_ = 0, y2_ = 0;
};

// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
inline float attackDecay(float t, float attack, float decay) {
  if (t < attack) return attack > 0 ? t / attack : 1.0f;
  return std::exp(-(t - attack) / decay);
}

// Scales so the loudest sample is `peak`; leaves silence alone.
void normalizePeak(std::vector<float>& samples, float peak);

// Fades the last `fadeFrames` samples to zero so a one-shot never ends on a click.
void fadeOut(std::vector<float>& samples, int fadeFrames);

// Blends the `overlapFrames` samples past the loop end into the start and drops
// them, so sample N-1 flows into sample 0 without a step.
void foldIntoLoop(std::vector<float>& samples, int overlapFrames);

}  // namespace ovr::audio
