// How a sound's energy spreads over frequency: the measure behind the rules
// for what a phone's speaker can play (the shot's body, the music's bass).
#pragma once

#include <vector>

namespace ovr::audio {

// The share (0..1) of the samples' energy between `lowHz` and `highHz`,
// from the averaged power spectrum of Hann-windowed blocks of 4096 samples.
// Silence gives 0.
double bandEnergyShare(const std::vector<float>& samples, int sampleRate, double lowHz, double highHz);

}  // namespace ovr::audio
