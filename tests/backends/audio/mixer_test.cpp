#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "backends/audio/mixer.h"

namespace ovr::audio {
namespace {

using test::lastAudibleFrame;
using test::render;
using test::rms;
using test::toneClip;

SourceId twoDSource(Mixer& m, std::shared_ptr<const Clip> clip) {
  SourceId s = m.createSource();
  m.setClip(s, std::move(clip));
  m.set2D(s, true);
  return s;
}

TEST(AudioMixer, LoopKeepsPlayingPastTheClipNonLoopStopsAtItsEnd) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    Mixer m;
    SourceId s = twoDSource(m, toneClip(1000));
    m.setLoop(s, loop);
    m.play(s);
    auto out = render(m, 3000);
    EXPECT_EQ(m.isPlaying(s), loop);
    EXPECT_EQ(lastAudibleFrame(out), loop ? 3000 : 1000);
    // The tone's RMS is about 0.17, well over 0.1. For the non-loop case -1 lets any value pass,
    // since lastAudibleFrame has already shown the silence.
    EXPECT_GT(rms(out, 2000, 3000), loop ? 0.1 : -1.0);
  }
}

TEST(AudioMixer, PitchSetsPlaybackRate) {
  struct Case {
    float pitch;
    int frames;
  } table[] = {{1.0f, 4000}, {2.0f, 2000}, {0.5f, 8000}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.pitch);
    Mixer m;
    SourceId s = twoDSource(m, toneClip(4000));
    m.setPitch(s, c.pitch);
    m.play(s);
    // The expected length is 4000 / pitch, so 0.5 gives 8000 frames, and 10000 leaves room for the
    // slowest case. One frame of slack allows for rounding at the clip's end.
    EXPECT_NEAR(lastAudibleFrame(render(m, 10000)), c.frames, 1);
  }
}

// A silent clip stands for a sound of its length: a source plays it for exactly as
// long as the sound, at any pitch, once or looped, and stops in the same block of
// frames as a source playing the sound.
TEST(AudioMixer, ASilentClipPlaysAsLongAsItsSoundAndIsSilent) {
  struct Case {
    float pitch;
    bool loop;
    int endsBy;  // frames, 4000 at pitch 1; 0 for a loop, which plays on
  } table[] = {{1.0f, false, 4000}, {2.0f, false, 2000}, {0.5f, false, 8000}, {1.5f, true, 0}, {0.7f, false, 5714}};
  for (const Case& c : table) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " loop" : " once"));
    // Played in blocks of 100 frames: the block after which the source no longer plays.
    const auto stopsAfter = [&](std::shared_ptr<const Clip> clip, bool expectSilence) {
      Mixer m;
      SourceId s = twoDSource(m, std::move(clip));
      m.setPitch(s, c.pitch);
      m.setLoop(s, c.loop);
      m.play(s);
      EXPECT_TRUE(m.isPlaying(s));
      for (int block = 1; block <= 100; ++block) {
        const std::vector<float> out = render(m, 100);
        if (expectSilence) EXPECT_EQ(lastAudibleFrame(out), 0);
        if (!m.isPlaying(s)) return block * 100;
      }
      return 0;
    };
    const int silent = stopsAfter(std::make_shared<const Clip>(Clip{{}, kSampleRate, 4000}), true);
    EXPECT_EQ(silent, stopsAfter(toneClip(4000), false)) << "the sound stops in the same block";
    if (c.loop) {
      EXPECT_EQ(silent, 0) << "a loop plays on";
    } else {
      EXPECT_GE(silent, c.endsBy);
      EXPECT_LE(silent, c.endsBy + 200);
    }
  }
}

TEST(AudioMixer, PlayRestartsFromTheBeginningAndStopSilences) {
  Mixer m;
  SourceId s = twoDSource(m, toneClip(1000));
  m.play(s);
  render(m, 600);
  m.play(s);
  // Restarted: a full 1000 frames remain, not 400.
  EXPECT_EQ(lastAudibleFrame(render(m, 2000)), 1000);
  m.play(s);
  // Adds a one-shot beside the source's own clip, so the stop below has to end both.
  m.playOnce(s, toneClip(1000));
  m.stop(s);
  EXPECT_FALSE(m.isPlaying(s));
  EXPECT_EQ(m.activeVoiceCount(), 0);
}

TEST(AudioMixer, PlayOnceOverlapsAndSums) {
  auto clip = toneClip(2000, 0.2f);
  Mixer single, twice;
  SourceId a = twoDSource(single, clip), b = twoDSource(twice, clip);
  single.playOnce(a, clip);
  twice.playOnce(b, clip);
  twice.playOnce(b, clip);
  double one = rms(render(single, 1000), 0, 1000);
  double two = rms(render(twice, 1000), 0, 1000);
  EXPECT_GT(one, 0.05);
  // Both one-shots start on the same frame and so add in phase: about 0.13 becomes 0.27, a true
  // doubling.
  EXPECT_NEAR(two, 2 * one, 1e-3);
  // A one-shot does not take over the source's own clip.
  EXPECT_FALSE(twice.isPlaying(b));
}

TEST(AudioMixer, SourceOnTheRightIsLouderInTheRightChannel) {
  for (float x : {4.0f, -4.0f}) {
    SCOPED_TRACE(x);
    Mixer m;
    SourceId s = m.createSource();
    m.setClip(s, toneClip(2000));
    m.setPosition(s, {x, 0, 0});
    m.play(s);
    auto out = render(m, 1000);
    double left = rms(out, 0, 1000, 0), right = rms(out, 0, 1000, 1);
    if (x > 0) EXPECT_GT(right, 2 * left);
    else EXPECT_GT(left, 2 * right);
  }
}

TEST(AudioMixer, FarSourceIsQuieterAndListenerMovesTheScene) {
  auto loudness = [](Vec3 sourceAt, Vec3 listenerAt) {
    Mixer m;
    m.setListener(listenerAt, Quat::identity());
    SourceId s = m.createSource();
    m.setClip(s, toneClip(2000));
    // Distances 2 and 40 both lie inside 1 to 200, so neither gain is clamped.
    m.setDistanceRange(s, 1, 200);
    m.setPosition(s, sourceAt);
    m.play(s);
    return rms(render(m, 1000), 0, 1000);
  };
  double near = loudness({0, 0, 2}, {}), far = loudness({0, 0, 40}, {});
  // Gain falls as 1 / distance and both sources are straight ahead, so the ratio is (1/40) / (1/2)
  // = 0.05.
  EXPECT_NEAR(far / near, 2.0 / 40.0, 1e-3);
  EXPECT_NEAR(loudness({0, 0, 40}, {0, 0, 38}), near, 1e-5);
}

TEST(AudioMixer, VoicePoolStealsTheOldestVoice) {
  MixerConfig config;
  config.maxOneShotVoices = 4;
  Mixer m(config);
  // No clip of its own is needed, because playOnce brings one with each call.
  SourceId s = twoDSource(m, nullptr);
  auto quiet = toneClip(5000, 0.01f);
  auto loud = toneClip(5000, 0.2f);
  // The loud one is the oldest; four more one-shots must steal exactly it.
  m.playOnce(s, loud);
  for (int i = 0; i < 4; ++i) m.playOnce(s, quiet);
  EXPECT_EQ(m.activeVoiceCount(), 4);
  auto out = render(m, 500);
  // Four quiet tones peak at 0.04 together, under the limit of 0.048; the loud one alone has an
  // RMS near 0.13 and would break it.
  EXPECT_LT(rms(out, 0, 500), 4 * 0.012);
  for (int i = 0; i < 100; ++i) m.playOnce(s, i % 2 ? quiet : loud);
  EXPECT_EQ(m.activeVoiceCount(), 4);
  render(m, 500);
}

TEST(AudioMixer, StaleAndInvalidHandlesAreReportedAndIgnored) {
  test::CapturingLog log;
  MixerConfig config;
  config.maxSources = 1;
  Mixer m(config, &log);
  SourceId old = m.createSource();
  EXPECT_FALSE(m.createSource().valid());  // pool full
  m.destroySource(old);
  SourceId reused = m.createSource();
  // The slot is reused, so only the generation tells the old handle from the new one.
  EXPECT_EQ(reused.index, old.index);
  EXPECT_NE(reused.generation, old.generation);
  // Drops what was logged so far, leaving the count below to the stale play and the invalid
  // setVolume.
  log.lines.clear();
  // With a clip in place, a stale play that got through to the reused slot would show up in
  // isPlaying.
  m.setClip(reused, toneClip(100));
  m.play(old);
  m.setVolume(SourceId{}, 1);
  EXPECT_FALSE(m.isPlaying(reused));
  EXPECT_FALSE(m.isAlive(old));
  ASSERT_EQ(log.lines.size(), 2u);
  for (const auto& line : log.lines) EXPECT_EQ(line.rfind("AUDIO: ", 0), 0u) << line;
}

// A crowd spawning into a full pool of sources: the refusal is said once while
// the pool stays full, and again once a source was freed and the pool filled anew.
TEST(AudioMixer, AFullPoolIsReportedOnceUntilASourceIsFreed) {
  test::CapturingLog log;
  MixerConfig config;
  config.maxSources = 2;
  Mixer m(config, &log);
  SourceId first = m.createSource();
  ASSERT_TRUE(m.createSource().valid());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(m.createSource().valid());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "AUDIO: all 2 sources are in use; the new source will stay silent");
  m.destroySource(first);
  ASSERT_TRUE(m.createSource().valid());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.createSource().valid());
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(AudioMixer, OneShotOutlivesItsDestroyedSource) {
  Mixer m;
  SourceId s = twoDSource(m, nullptr);
  m.playOnce(s, toneClip(1000));
  render(m, 100);
  m.destroySource(s);
  // 100 of the 1000 frames were rendered before the source went, so 900 remain.
  EXPECT_EQ(lastAudibleFrame(render(m, 2000)), 900);
}

TEST(AudioMixer, MixIsDeterministic) {
  auto run = [] {
    Mixer m;
    SourceId s = m.createSource();
    m.setClip(s, toneClip(3000));
    m.setLoop(s, true);
    m.setPitch(s, 1.37f);
    m.play(s);
    std::vector<float> all;
    // Five blocks of 777 frames at pitch 1.37 read about 5322 clip frames, so the 3000-frame loop
    // wraps during the run.
    for (int i = 0; i < 5; ++i) {
      m.setPosition(s, {float(i) - 2, 0, 3});
      auto block = render(m, 777);
      all.insert(all.end(), block.begin(), block.end());
    }
    return all;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace ovr::audio
