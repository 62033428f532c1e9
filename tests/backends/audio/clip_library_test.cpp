#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_test_util.h"
#include "backends/audio/clip_library.h"

namespace ovr::audio {
namespace {

struct BuiltIn {
  const char* name;
  double minSeconds, maxSeconds;
};

TEST(AudioClipLibrary, BuiltInClipsExistWithSensibleLengthAndLevel) {
  const BuiltIn table[] = {{"shot", 0.10, 0.14},  {"hit", 0.05, 0.4},    {"engine", 0.2, 2.0},
                           {"zombie", 0.5, 2.5}, {"click", 0.005, 0.06}, {"explosion", 0.8, 3.0},
                           {"hurt", 0.1, 0.6},   {"death", 0.8, 2.5},    {"strike", 0.1, 0.5},
                           {"music_menu", 64, 64}, {"music_level", 64, 64}, {"music_final", 64, 64}};
  ClipLibrary lib;
  for (const BuiltIn& b : table) {
    SCOPED_TRACE(b.name);
    auto clip = lib.find(b.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, kSampleRate);
    EXPECT_GE(clip->duration(), b.minSeconds);
    EXPECT_LE(clip->duration(), b.maxSeconds);
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
  }
}

// A library whose sound goes nowhere synthesises nothing, yet every built-in clip has
// the very length the synthesised one has, so the game's sources keep their timing.
TEST(AudioClipLibrary, AnInaudibleLibraryHoldsSilentClipsOfTheSoundsOwnLengths) {
  ClipLibrary audible, inaudible(nullptr, ClipLibrary::kDefaultSeed, false);
  EXPECT_FALSE(inaudible.audible());
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(inaudible.names()), sorted(audible.names()));
  for (const std::string& name : audible.names()) {
    SCOPED_TRACE(name);
    const auto sound = audible.find(name), silence = inaudible.find(name);
    ASSERT_FALSE(sound->silent());
    EXPECT_TRUE(silence->silent());
    EXPECT_TRUE(silence->samples.empty()) << "nothing synthesised";
    EXPECT_EQ(silence->frameCount(), sound->frameCount());
    EXPECT_EQ(silence->sampleRate, sound->sampleRate);
  }
  // Every track is 32 bars of 2 s, whatever the seed.
  EXPECT_EQ(inaudible.find("music_level")->frameCount(), 64 * kSampleRate);
  inaudible.setMusicSeed(99);
  EXPECT_EQ(inaudible.find("music_menu")->frameCount(), 64 * kSampleRate);
}

TEST(AudioClipLibrary, SameSeedSameSamplesOtherSeedOtherNoise) {
  // a and b share the default seed, while c gets its own and no log.
  ClipLibrary a, b, c(nullptr, 12345);
  for (const std::string& name : a.names()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(a.find(name)->samples, b.find(name)->samples);
  }
  EXPECT_NE(a.find("shot")->samples, c.find("shot")->samples);
}

TEST(AudioClipLibrary, LoopsJoinWithoutAStepAtTheSeam) {
  ClipLibrary lib;
  for (const char* name : {"engine", "music_menu", "music_level", "music_final"}) {
    SCOPED_TRACE(name);
    const auto& s = lib.find(name)->samples;
    ASSERT_GT(s.size(), 2u);
    float typicalStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) typicalStep = std::max(typicalStep, std::fabs(s[i] - s[i - 1]));
    // The jump from the last sample back to the first is no bigger than the
    // biggest step anywhere inside the clip.
    EXPECT_LE(std::fabs(s.front() - s.back()), typicalStep);
  }
  // The music's bars are whole: a loop of exactly 128 beats at 120 a minute.
  EXPECT_EQ(lib.find("music_menu")->samples.size(), 64u * kSampleRate);
  EXPECT_LT(std::fabs(lib.find("music_level")->samples.back()), 0.01f) << "every note has died away at the seam";
}

TEST(AudioClipLibrary, UnknownNameReportsAndGivesEmptyPlayableClip) {
  test::CapturingLog log;
  ClipLibrary lib(&log);
  auto clip = lib.find("gunshot");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->empty());
  EXPECT_FALSE(lib.contains("gunshot"));
  // One line in all: find reports the miss, and the contains call after it must add nothing.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("AUDIO: ", 0), 0u);
  EXPECT_NE(log.lines[0].find("'gunshot'"), std::string::npos);

  // Playing it is harmless silence.
  Mixer mixer;
  // Covers both ways to start a clip, since play uses the source's own and playOnce is handed one.
  SourceId s = mixer.createSource();
  mixer.setClip(s, clip);
  mixer.play(s);
  mixer.playOnce(s, clip);
  EXPECT_FALSE(mixer.isPlaying(s));
  EXPECT_EQ(test::rms(test::render(mixer, 256), 0, 256), 0.0);
}

TEST(AudioClipLibrary, AddedClipIsFoundAndReplaces) {
  ClipLibrary lib;
  lib.add("shot", Clip{{0.5f, 0.25f}, kSampleRate});
  // Two frames can only be the added clip: the built-in shot lasts at least 0.10 s, or 4410
  // frames.
  EXPECT_EQ(lib.find("shot")->frameCount(), 2);
  lib.add("music", Clip{{0.1f}, kSampleRate});
  EXPECT_TRUE(lib.contains("music"));
}

}  // namespace
}  // namespace ovr::audio
