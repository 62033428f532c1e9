// Where the mix goes: each frame the audio system hands its output that
// frame's game time, and the output pulls exactly that much from the mixer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/audio/device_output.h"
#include "backends/audio/mixer.h"
#include "backends/audio/sample_clock.h"
#include "backends/audio/wav_recorder.h"
#include "platform/log.h"

namespace ovr {

class MixOutput {
 public:
  virtual ~MixOutput() = default;
  virtual void advance(audio::Mixer& mixer, double gameSeconds) = 0;
};

// Headless without a file: the mix still moves on game time, so voices end
// when they would have and isPlaying() answers as in a recorded run.
class DiscardedMix final : public MixOutput {
 public:
  explicit DiscardedMix(int sampleRate);
  void advance(audio::Mixer& mixer, double gameSeconds) override;

 private:
  static constexpr int kChunkFrames = 1024;
  audio::SampleClock clock_;
  std::vector<float> scratch_;
};

// A 16-bit stereo WAV whose timeline is game time.
class RecordedMix final : public MixOutput {
 public:
  RecordedMix(int sampleRate, DebugLog& log) : recorder_(sampleRate, &log) {}
  bool open(const std::string& path) { return recorder_.open(path); }
  void advance(audio::Mixer& mixer, double gameSeconds) override { recorder_.advance(mixer, gameSeconds); }

 private:
  audio::WavRecorder recorder_;
};

// The sound device; its own clock paces the mix (silent, on game time, without one).
class DeviceMix final : public MixOutput {
 public:
  DeviceMix(audio::Mixer& mixer, audio::DeviceConfig config, DebugLog& log) : device_(mixer, std::move(config), &log) {}
  void advance(audio::Mixer&, double gameSeconds) override { device_.update(gameSeconds); }

 private:
  audio::DeviceOutput device_;
};

}  // namespace ovr
