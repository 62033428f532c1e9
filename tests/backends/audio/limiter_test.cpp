// The master limiter: loud mixes stay under the ceiling, quiet ones pass untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_test_util.h"
#include "backends/audio/limiter.h"
#include "backends/audio/mixer.h"

namespace ovr::audio {
namespace {

// -1 dBFS and -4 dBFS, the limiter's defaults, worked out by hand.
constexpr float kCeiling = 0.891251f;
constexpr float kKnee = 0.630957f;
constexpr float kTwoPi = 6.2831853f;

// A stereo mix of tones and a few hard blows, `loudness` times over.
std::vector<float> loudMix(int frames, float loudness) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    const float t = float(f) / kSampleRate;
    float music = 0.5f * std::sin(kTwoPi * 110 * t) + 0.3f * std::sin(kTwoPi * 440 * t);
    float gun = (f % 2205 < 300) ? 0.9f * std::sin(kTwoPi * 900 * t) : 0.0f;
    float blow = (f % 11025 < 40) ? 1.0f : 0.0f;
    out[2 * f] = loudness * (music + gun + blow);
    out[2 * f + 1] = loudness * (music - gun + 0.5f * blow);
  }
  return out;
}

float peakOf(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

TEST(AudioLimiter, LoudMixesNeverReachTheCeiling) {
  // From just over the knee to far past full scale, in blocks of a device's size.
  for (float loudness : {0.5f, 1.0f, 3.0f, 40.0f}) {
    SCOPED_TRACE(loudness);
    std::vector<float> mix = loudMix(kSampleRate, loudness);
    ASSERT_GT(peakOf(mix), kCeiling);
    Limiter limiter(kSampleRate);
    for (int at = 0; at < kSampleRate; at += 512)
      limiter.process(mix.data() + 2 * at, std::min(512, kSampleRate - at));
    EXPECT_LT(peakOf(mix), kCeiling);
    // Limited, not crushed: the loudest frames still come close to the ceiling.
    EXPECT_GT(peakOf(mix), kKnee);
  }
}

TEST(AudioLimiter, QuietMixPassesSampleForSample) {
  // Peaks just under -4 dBFS.
  std::vector<float> quiet = loudMix(kSampleRate / 2, 0.62f / 2.7f);
  ASSERT_LT(peakOf(quiet), kKnee);
  ASSERT_GT(peakOf(quiet), 0.5f);
  std::vector<float> through = quiet;
  Limiter limiter(kSampleRate);
  limiter.process(through.data(), kSampleRate / 2);
  EXPECT_EQ(through, quiet);
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(AudioLimiter, GainRecoversOverTheReleaseAndThenLeavesQuietSoundExact) {
  Limiter limiter(kSampleRate);
  // One frame at 4 (12 dB over full scale) pulls the gain down at once.
  std::vector<float> blow = {4.0f, -4.0f};
  limiter.process(blow.data(), 1);
  const float after = limiter.gain();
  EXPECT_LT(std::fabs(blow[0]), kCeiling);
  EXPECT_GT(std::fabs(blow[0]), 0.85f);
  EXPECT_EQ(blow[1], -blow[0]);
  // 80 ms of quiet: back 1 - 1/e of the way to 1.
  std::vector<float> quiet(2 * 3528, 0.1f);
  limiter.process(quiet.data(), 3528);
  const float expected = after + (1.0f - after) * (1.0f - std::exp(-1.0f));
  EXPECT_NEAR(limiter.gain(), expected, 0.002f);
  // Two seconds later the quiet sound is exact again, not a hair under.
  std::vector<float> later(2 * 2 * kSampleRate, 0.1f);
  limiter.process(later.data(), 2 * kSampleRate);
  EXPECT_EQ(later.back(), 0.1f);
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(AudioLimiter, BothChannelsShareOneGain) {
  // A blow hard on the left only: the right is turned down with it, so the
  // sound stays where it was placed.
  std::vector<float> frame = {3.0f, 0.3f};
  Limiter limiter(kSampleRate);
  limiter.process(frame.data(), 1);
  EXPECT_NEAR(frame[0] / frame[1], 10.0f, 1e-4f);
}

TEST(AudioLimiter, BrokenSamplesAreDroppedAndDoNotStickInTheGain) {
  std::vector<float> s = {NAN, 0.2f, 0.1f, INFINITY, 0.3f, -0.3f};
  Limiter limiter(kSampleRate);
  limiter.process(s.data(), 3);
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_EQ(s[1], 0.0f);
  EXPECT_EQ(s[2], 0.0f);
  EXPECT_EQ(s[3], 0.0f);
  EXPECT_EQ(s[4], 0.3f);
  EXPECT_EQ(s[5], -0.3f);
}

TEST(AudioLimiter, TheMixerLimitsItsSum) {
  // Five sources at full volume sum to about 4.5: the raw sum clips, the mix does not.
  for (bool limit : {false, true}) {
    SCOPED_TRACE(limit);
    MixerConfig config;
    config.limit = limit;
    Mixer m(config);
    for (int i = 0; i < 5; ++i) {
      SourceId s = m.createSource();
      m.setClip(s, test::toneClip(8000, 0.9f));
      m.set2D(s, true);
      m.play(s);
    }
    std::vector<float> out = test::render(m, 8000);
    if (limit)
      EXPECT_LT(peakOf(out), kCeiling);
    else
      EXPECT_GT(peakOf(out), 2.0f);
  }
}

}  // namespace
}  // namespace ovr::audio
