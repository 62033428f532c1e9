// What a phone's speaker must carry: the shot's body in the mids, the music's
// energy above the bass, and a minute of music before it repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/audio/clip_library.h"
#include "backends/audio/spectrum.h"

namespace ovr::audio {
namespace {

double rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(count));
}

TEST(AudioSpectrum, PureTonesLandInTheirBand) {
  // Independent check of the measure itself: a 1 kHz tone is all in 150 Hz..4 kHz,
  // a 60 Hz tone none of it; an even mix of the two shares half.
  std::vector<float> high(kSampleRate), low(kSampleRate), both(kSampleRate);
  for (int i = 0; i < kSampleRate; ++i) {
    double t = double(i) / kSampleRate;
    high[std::size_t(i)] = float(std::sin(2 * M_PI * 1000 * t));
    low[std::size_t(i)] = float(std::sin(2 * M_PI * 60 * t));
    both[std::size_t(i)] = high[std::size_t(i)] + low[std::size_t(i)];
  }
  EXPECT_GT(bandEnergyShare(high, kSampleRate, 150, 4000), 0.99);
  EXPECT_LT(bandEnergyShare(low, kSampleRate, 150, 4000), 0.01);
  EXPECT_NEAR(bandEnergyShare(both, kSampleRate, 150, 4000), 0.5, 0.02);
  EXPECT_EQ(bandEnergyShare(std::vector<float>(8192, 0.0f), kSampleRate, 150, 4000), 0.0);
}

TEST(AudioMusic, TheShotHasBodyNotHiss) {
  ClipLibrary lib;
  const auto& shot = lib.find("shot")->samples;
  EXPECT_GE(bandEnergyShare(shot, kSampleRate, 150, 4000), 0.5);
  EXPECT_LE(bandEnergyShare(shot, kSampleRate, 8000, kSampleRate), 0.1);
}

TEST(AudioMusic, EveryTrackRunsAMinuteWithoutRepeatingAndKeepsItsBassInCheck) {
  ClipLibrary lib;
  for (const char* name : {"music_menu", "music_level", "music_final"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(lib.contains(name));
    const auto& s = lib.find(name)->samples;
    ASSERT_GE(s.size(), std::size_t(60) * kSampleRate);
    EXPECT_LE(bandEnergyShare(s, kSampleRate, 0, 150), 0.6);
    // No stretch of 4 s comes back within the first minute: at every shift of
    // whole beats (0.5 s) under 60 s the shifted music differs from the start.
    const std::size_t window = 4 * kSampleRate, beat = kSampleRate / 2;
    double level = rms(s, 0, window);
    ASSERT_GT(level, 0.01);
    for (std::size_t shift = beat; shift < std::size_t(60) * kSampleRate && shift + window <= s.size(); shift += beat) {
      double diff = 0;
      for (std::size_t i = 0; i < window; ++i) diff += double(s[i] - s[shift + i]) * (s[i] - s[shift + i]);
      ASSERT_GT(std::sqrt(diff / double(window)), 0.2 * level) << "repeats after " << double(shift) / kSampleRate << " s";
    }
    // A loop: the last sample joins the first.
    EXPECT_LT(std::fabs(s.back() - s.front()), 0.02f);
  }
}

TEST(AudioMusic, SameSeedSameMusicOtherSeedOtherMusic) {
  ClipLibrary a, b;
  a.setMusicSeed(7);
  b.setMusicSeed(7);
  ClipLibrary c;
  c.setMusicSeed(8);
  for (const char* name : {"music_menu", "music_level", "music_final"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(a.find(name)->samples, b.find(name)->samples);
    EXPECT_NE(a.find(name)->samples, c.find(name)->samples);
  }
  // The tracks are not one tune under three names.
  EXPECT_NE(a.find("music_level")->samples, a.find("music_final")->samples);
}

}  // namespace
}  // namespace ovr::audio
