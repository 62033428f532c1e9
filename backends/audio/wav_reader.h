// Reads back 16-bit PCM WAV files (what WavRecorder writes), for tests and
// tools that check a recorded run.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace ovr::audio {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]

  bool empty() const { return samples.empty(); }
  int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// An empty WavData, and one report naming the file and the fault, when the
// file is missing or not 16-bit PCM.
WavData readWav(const std::string& path, DebugLog* log = nullptr);

}  // namespace ovr::audio
