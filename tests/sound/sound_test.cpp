// What the player hears through the real scenes, recorded with --audio-out: the
// menu's music on its bus under the player's volumes, and the click of a button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/audio/wav_reader.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// The mean square of both channels between two times.
double power(const audio::WavData& wav, double from, double to) {
  const int a = static_cast<int>(from * wav.sampleRate), b = std::min(static_cast<int>(to * wav.sampleRate), wav.frameCount());
  double sum = 0;
  for (int i = a; i < b; ++i)
    for (int c = 0; c < wav.channels; ++c) {
      const double v = wav.samples[static_cast<size_t>(i * wav.channels + c)];
      sum += v * v;
    }
  return b > a ? sum / ((b - a) * wav.channels) : 0;
}

audio::WavData record(const std::string& store, const std::string& script) {
  const std::string wav = testFile(".wav");
  std::remove(wav.c_str());
  RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --audio-out " + wav}, store + script);
  EXPECT_EQ(r.status, 0) << r.out;
  if (!store.empty()) {
    // Settings are read as the game starts: the same store again.
    r = runOverrun({GAME_CONTENT_DIR, "--scene Scene --audio-out " + wav, false}, script);
    EXPECT_EQ(r.status, 0) << r.out;
  }
  return audio::readWav(wav);
}

TEST(Sound, TheMenuPlaysItsMusicUnderTheMusicVolume) {
  const audio::WavData fresh = record("", "wait 120\n");
  ASSERT_FALSE(fresh.empty());
  EXPECT_GT(power(fresh, 0.2, 2.0), 1e-3) << "the menu is not silent";
  const audio::WavData loud = record("store float SettingsMusicVolume 1\n", "wait 120\n");
  const audio::WavData quiet = record("store float SettingsMusicVolume 0.25\n", "wait 120\n");
  ASSERT_FALSE(quiet.empty());
  // A quarter of the gain is a sixteenth of the power.
  EXPECT_NEAR(power(quiet, 0.2, 2.0) / power(loud, 0.2, 2.0), 1.0 / 16, 0.01);
  const audio::WavData off = record("store float SettingsMasterVolume 0\n", "wait 120\n");
  EXPECT_LT(power(off, 0.2, 2.0), 1e-10) << "the master volume is over every bus";
}

TEST(Sound, AButtonClicks) {
  // With the music off the click is all there is to hear.
  const audio::WavData wav = record("store float SettingsMusicVolume 0\n", "wait 60\nclick Cars\nwait 60\n");
  ASSERT_FALSE(wav.empty());
  EXPECT_LT(power(wav, 0.1, 0.95), 1e-10);
  EXPECT_GT(power(wav, 1.0, 1.05), 1e-4);
}

// The level scene's music source: level 20, the last, has a track of its own.
TEST(Sound, TheLastLevelPlaysItsOwnTrackAndTheOthersTheLevelTrack) {
  const struct {
    int level;
    const char* clip;
  } table[] = {{1, "music_level"}, {19, "music_level"}, {20, "music_final"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.level);
    RunResult r = runOverrun({GAME_CONTENT_DIR, "--scene Scene3 --level " + std::to_string(row.level) +
                                                    " --state - --state-components AudioSource"},
                             "wait 5\n");
    ASSERT_EQ(r.status, 0) << r.out;
    int music = 0;
    const auto state = r.state();
    for (const auto& source : state["components"]["AudioSource"]) {
      const auto& f = source["fields"];
      if (f["bus"] != "music") continue;
      ++music;
      EXPECT_EQ(f["clip"], row.clip);
      EXPECT_TRUE(f["isPlaying"].get<bool>()) << "playing from the level's start";
    }
    EXPECT_EQ(music, 1) << "one music source in the level";
  }
}

}  // namespace
}  // namespace ovr::test
