// Helpers shared by the audio tests: measuring rendered stereo.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backends/audio/clip.h"
#include "backends/audio/mixer.h"
#include "platform/log.h"

namespace ovr::audio::test {

// Collects report lines so tests can check what was said.
class CapturingLog : public DebugLog {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

inline std::vector<float> render(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.mix(out.data(), frames);
  return out;
}

// RMS of one channel (0 left, 1 right, -1 both) over frames [from, to).
inline double rms(const std::vector<float>& stereo, int from, int to, int channel = -1) {
  double sum = 0;
  int count = 0;
  for (int f = from; f < to && 2 * f + 1 < int(stereo.size()); ++f) {
    for (int c = 0; c < 2; ++c) {
      if (channel >= 0 && c != channel) continue;
      double v = stereo[2 * f + c];
      sum += v * v;
      ++count;
    }
  }
  return count > 0 ? std::sqrt(sum / count) : 0.0;
}

// The index one past the last frame with any sound: how long something played.
inline int lastAudibleFrame(const std::vector<float>& stereo, float threshold = 1e-6f) {
  for (int f = int(stereo.size() / 2) - 1; f >= 0; --f) {
    if (std::fabs(stereo[2 * f]) > threshold || std::fabs(stereo[2 * f + 1]) > threshold) return f + 1;
  }
  return 0;
}

// A steady tone that never rests on zero, so every frame of it is audible.
inline std::shared_ptr<const Clip> toneClip(int frames, float amplitude = 0.25f) {
  Clip c;
  c.samples.resize(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) c.samples[i] = amplitude * (0.6f + 0.4f * std::sin(float(i) * 0.05f));
  return std::make_shared<const Clip>(std::move(c));
}

}  // namespace ovr::audio::test
