/*
 * Finishes whole sample buffers in place for the clip recipes: level, tail and loop seam.
 */
#include "backends/audio/synth_tools.h"

#include <algorithm>

namespace ovr::audio {

void normalizePeak(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Dividing by a near-zero peak would blow up the scale.
  if (loudest < kEpsilon) return;
  float k = peak / loudest;
  for (float& s : samples) s *= k;
}

void fadeOut(std::vector<float>& samples, int fadeFrames) {
  int n = static_cast<int>(samples.size());
  fadeFrames = std::min(fadeFrames, n);
  for (int i = 0; i < fadeFrames; ++i) {
    // Counts back from the end, so four fade frames get factors 0.75, 0.5, 0.25 and 0.
    samples[n - 1 - i] *= float(i) / float(fadeFrames);
  }
}

void foldIntoLoop(std::vector<float>& samples, int overlapFrames) {
  // Ten samples with an overlap of 2 leave a loop of 8: samples 8 and 9 fade out over 0 and 1, so
  // sample 7 runs on into what followed it.
  int n = static_cast<int>(samples.size()) - overlapFrames;
  if (overlapFrames <= 0 || n < overlapFrames) return;
  for (int i = 0; i < overlapFrames; ++i) {
    // Equal-power crossfade keeps the level steady across the seam for noise.
    float t = (float(i) + 0.5f) / float(overlapFrames);
    float in = std::sin(t * kPi * 0.5f), out = std::cos(t * kPi * 0.5f);
    samples[i] = samples[i] * in + samples[n + i] * out;
  }
  samples.resize(n);
}

}  // namespace ovr::audio
