/*
 * Mixes each frame's samples into a scratch buffer that the next chunk overwrites, so voices
 * advance while nothing is heard.
 */
#include "engine/audio/mix_output.h"

#include <algorithm>

namespace ovr {

DiscardedMix::DiscardedMix(int sampleRate) : clock_(sampleRate), scratch_(2 * kChunkFrames) {}

void DiscardedMix::advance(audio::Mixer& mixer, double gameSeconds) {
  for (int frames = clock_.advance(gameSeconds); frames > 0; frames -= kChunkFrames)
    mixer.mix(scratch_.data(), std::min(frames, kChunkFrames));
}

}  // namespace ovr
