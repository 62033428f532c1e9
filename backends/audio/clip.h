// A sound held in memory: mono float PCM, played by the mixer.
#pragma once

#include <vector>

namespace ovr::audio {

inline constexpr int kSampleRate = 44100;

struct Clip {
  std::vector<float> samples;
  int sampleRate = kSampleRate;
  // A clip with no samples that stands for a sound of this many frames: a run that
  // sends its mix nowhere plays it as silence, for exactly as long as the sound lasts.
  int silentFrames = 0;

  bool empty() const { return samples.empty() && silentFrames == 0; }
  bool silent() const { return samples.empty(); }
  int frameCount() const { return samples.empty() ? silentFrames : static_cast<int>(samples.size()); }
  double duration() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0.0; }
};

}  // namespace ovr::audio
