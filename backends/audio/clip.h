// A sound held in memory: mono float PCM, played by the mixer.
#pragma once

#include <vector>

namespace ovr::audio {

inline constexpr int kSampleRate = 44100;

struct Clip {
  std::vector<float> samples;
  int sampleRate = kSampleRate;

  bool empty() const { return samples.empty(); }
  int frameCount() const { return static_cast<int>(samples.size()); }
  double duration() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace ovr::audio
