#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_util.h"
#include "backends/audio/clip_library.h"
#include "backends/audio/sample_clock.h"
#include "backends/audio/wav_reader.h"
#include "backends/audio/wav_recorder.h"
#include "tests/support/test_folder.h"

namespace ovr::audio {
namespace {

TEST(AudioSampleClock, FramesAddUpToGameTimeWithoutDrift) {
  struct Case {
    double dt;
    int frames;
  } table[] = {{1.0 / 60, 60}, {1.0 / 30, 45}, {1.0 / 61, 6100}, {0.0173, 1000}};
  // At 1/61 s a step is worth 722.95 samples. Cutting the fraction off each time would lose about
  // 5800 over 6100 steps, so the clock must carry it.
  for (const Case& c : table) {
    SCOPED_TRACE(c.dt);
    SampleClock clock(kSampleRate);
    std::int64_t total = 0;
    int smallest = 1 << 30, largest = 0;
    for (int i = 0; i < c.frames; ++i) {
      int n = clock.advance(c.dt);
      total += n;
      smallest = std::min(smallest, n);
      largest = std::max(largest, n);
    }
    EXPECT_NEAR(double(total), std::floor(c.dt * c.frames * kSampleRate), 1.0);
    // Each frame gets its own share: never off by more than the one carried sample.
    EXPECT_LE(largest - smallest, 1);
  }
  SampleClock clock(kSampleRate);
  EXPECT_EQ(clock.advance(-1.0), 0);
  // A full half second, so the negative step before it left no debt behind.
  EXPECT_EQ(clock.advance(0.5), 22050);
}

// The headless runner's use: a 1.5 s run at 60 frames a second, with a shot
// fired on the frame that starts at 0.5 s.
TEST(AudioWav, ShotAtHalfSecondIsWhereGameTimeSaysInTheFile) {
  std::string path = ovr::test::freshTestFolder() + "/audio_shot.wav";
  {
    ClipLibrary lib;
    Mixer mixer;
    SourceId gun = mixer.createSource();
    mixer.setPosition(gun, {0, 0, 1});
    WavRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    const double dt = 1.0 / 60.0;
    for (int frame = 0; frame < 90; ++frame) {
      if (frame == 30) mixer.playOnce(gun, lib.find("shot"));
      recorder.advance(mixer, dt);
    }
    EXPECT_EQ(recorder.framesWritten(), 66150);
  }
  WavData wav = readWav(path);
  ASSERT_FALSE(wav.empty());
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.channels, 2);
  ASSERT_EQ(wav.frameCount(), 66150);
  double before = test::rms(wav.samples, 0, 22050);
  double during = test::rms(wav.samples, 22050, 27342);
  double after = test::rms(wav.samples, 28000, 66150);
  EXPECT_EQ(before, 0.0);
  EXPECT_GT(during, 0.05);
  EXPECT_EQ(after, 0.0);
  // The first sound is at 0.5 s to the sample.
  int first = 0;
  while (first < wav.frameCount() && wav.samples[2 * first] == 0 && wav.samples[2 * first + 1] == 0) ++first;
  EXPECT_NEAR(first, 22050, 2);
}

TEST(AudioWav, SamplesRoundTripAndLoudMixesClampInsteadOfWrapping) {
  std::string path = ovr::test::freshTestFolder() + "/audio_roundtrip.wav";
  const float in[] = {0.0f, 0.5f, -0.5f, 1.0f, 3.0f, -3.0f};
  {
    WavRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    recorder.write(in, 3);
  }
  WavData wav = readWav(path);
  ASSERT_EQ(wav.frameCount(), 3);
  const float expected[] = {0.0f, 0.5f, -0.5f, 1.0f, 1.0f, -1.0f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(wav.samples[i], expected[i], 1.0f / 32767);
}

TEST(AudioWav, BadPathsAreReportedNotFatal) {
  test::CapturingLog log;
  WavRecorder recorder(kSampleRate, &log);
  EXPECT_FALSE(recorder.open("/nonexistent-dir/out.wav"));
  Mixer mixer;
  // Advancing after the failed open must do no harm and log nothing: the two lines expected below
  // belong to open and readWav.
  recorder.advance(mixer, 0.1);
  EXPECT_TRUE(readWav("/nonexistent-dir/out.wav", &log).empty());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("/nonexistent-dir/out.wav"), std::string::npos);
  EXPECT_EQ(log.lines[1].rfind("AUDIO: ", 0), 0u);
}

}  // namespace
}  // namespace ovr::audio
