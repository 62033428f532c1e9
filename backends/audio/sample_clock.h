// Turns game frame times into whole sample counts without drift: the
// fractional remainder of one frame is carried into the next, so N frames of
// dt seconds always add up to floor(N * dt * rate) samples.
#pragma once

#include <cmath>
#include <cstdint>

namespace ovr::audio {

class SampleClock {
 public:
  explicit SampleClock(int sampleRate) : rate_(sampleRate) {}

  // Samples to mix for a frame of `seconds` (negative counts as 0).
  int advance(double seconds) {
    if (seconds > 0) elapsed_ += seconds;
    // The tiny bias keeps t = 0.5 s at 22050, not 22049.999...
    auto due = static_cast<std::int64_t>(std::floor(elapsed_ * rate_ + 1e-6));
    auto n = due - emitted_;
    emitted_ = due;
    return static_cast<int>(n);
  }

  std::int64_t emitted() const { return emitted_; }

 private:
  int rate_;
  double elapsed_ = 0;
  std::int64_t emitted_ = 0;
};

}  // namespace ovr::audio
