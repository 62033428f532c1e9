// Writes the mix to a 16-bit stereo WAV file whose timeline is game time:
// the headless runner calls advance() once per game frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "backends/audio/mixer.h"
#include "backends/audio/sample_clock.h"
#include "platform/log.h"

namespace ovr::audio {

class WavRecorder {
 public:
  explicit WavRecorder(int sampleRate = kSampleRate, DebugLog* log = nullptr);
  ~WavRecorder();
  WavRecorder(const WavRecorder&) = delete;
  WavRecorder& operator=(const WavRecorder&) = delete;

  // Reports and returns false when the file cannot be created.
  bool open(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }

  // Mixes exactly the samples that `frameTime` seconds of game time cover
  // (carrying the fractional remainder) and appends them. Allocates nothing.
  void advance(Mixer& mixer, double frameTime);
  // Appends interleaved stereo floats, clamped to [-1, 1].
  void write(const float* stereo, int frames);

  // Fills in the header's sizes and closes; also done by the destructor.
  void close();
  std::int64_t framesWritten() const { return framesWritten_; }

 private:
  static constexpr int kChunkFrames = 1024;

  void writeHeader(std::uint32_t dataBytes);

  int sampleRate_;
  DebugLog* log_;
  std::string path_;
  std::FILE* file_ = nullptr;
  SampleClock clock_;
  std::int64_t framesWritten_ = 0;
  bool reportedFull_ = false;
  std::vector<float> mixBuffer_;
  std::vector<std::uint8_t> pcmBuffer_;
};

}  // namespace ovr::audio
