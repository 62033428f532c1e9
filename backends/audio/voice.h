// One playing instance of a clip: its read position and how it is placed.
#pragma once

#include <cstdint>
#include <memory>

#include "backends/audio/clip.h"
#include "backends/audio/spatial.h"

namespace ovr::audio {

struct Voice {
  std::shared_ptr<const Clip> clip;
  double cursor = 0;  // in clip frames; fractional when pitched
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  Placement placement;
  // The gains reached at the end of the last block; the next block ramps from
  // them so moving sources and volume changes do not click.
  StereoGain lastGain;
  bool rampFromLast = false;
  // Which source started it (one-shots keep following a living source).
  std::uint32_t sourceIndex = 0;
  std::uint32_t sourceGeneration = 0;
  std::uint64_t startOrder = 0;
};

// Adds `frames` frames of the voice into interleaved stereo `out`, ramping to
// `target` gains, at `rateScale` clip frames per output frame (pitch included).
// Stops the voice when a non-looping clip runs out.
void renderVoice(Voice& voice, StereoGain target, double rateScale, float* out, int frames);

}  // namespace ovr::audio
