// The game's three music tracks, composed at run time from a seed: the same
// seed always gives the same samples, another seed another arrangement of the
// same style. Each track is 32 bars (64 s at 120 beats a minute) in which the
// chords, the tune, the bass line and the drum fills are drawn bar by bar, so
// it plays over a minute before it repeats; every note dies inside the track,
// so its last sample joins its first.
#pragma once

#include <cstdint>

#include "backends/audio/clip.h"

namespace ovr::audio {

enum class MusicTrack { Menu, Level, Final };

inline constexpr int kMusicBars = 32;
inline constexpr float kMusicBarSeconds = 2.0f;  // four beats at 120 a minute

Clip synthMusic(MusicTrack track, std::uint64_t seed);
// Every track's length in frames, whatever its seed.
int musicTrackFrames();

}  // namespace ovr::audio
