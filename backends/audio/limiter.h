// The master limiter: the last stage of the mix, so no sum of loud sounds
// (a boss's blow over a burst of fire over the music) reaches full scale and
// clips on the device.
//
// A soft-knee peak limiter. Below the knee a frame passes untouched (gain
// exactly 1); above it the frame's peak is bent smoothly towards the ceiling,
// which it never reaches. The gain falls at once to what the loudest channel
// of a frame needs, so nothing overshoots, and recovers with a release time,
// so a single loud blow does not pump the music. Both channels share one gain,
// so the stereo picture stays where it was. Allocation-free; state is a gain.
#pragma once

namespace ovr::audio {

struct LimiterConfig {
  // No output sample is ever this loud or louder (dBFS).
  float ceilingDb = -1.0f;
  // Peaks below this pass unchanged (dBFS); between it and the ceiling the curve bends.
  float kneeDb = -4.0f;
  // Time for the gain to recover most of the way (1 - 1/e) after a peak, in seconds.
  float releaseSeconds = 0.08f;
};

class Limiter {
 public:
  explicit Limiter(int sampleRate, LimiterConfig config = {});

  // Limits `frames` interleaved stereo frames in place.
  void process(float* stereo, int frames);

  float ceiling() const { return ceiling_; }
  float knee() const { return knee_; }
  // The gain the last frame took (1 while nothing has been limited).
  float gain() const { return gain_; }

 private:
  // The gain that brings a frame whose peak is `peak` onto the knee's curve.
  float targetGain(float peak) const;

  float ceiling_;
  float knee_;
  float release_;  // share of the way back to the target gain each frame
  float gain_ = 1.0f;
};

}  // namespace ovr::audio
