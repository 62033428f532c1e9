// End-to-end: `overrun --headless --audio-out` writes the mix on the game's timeline.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "tests/engine/audio/audio_test_support.h"

namespace ovr::test {
namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult overrun(const std::string& args, const std::string& script) {
  std::string scriptPath = audioTestFile("_script.txt");
  std::ofstream(scriptPath) << script;
  // The debug log's file goes to the test's own folder, not the user's.
  std::string cmd = "XDG_STATE_HOME=" + ::testing::TempDir() + "/state " + std::string(OVERRUN_EXE) + " --headless --content " + AUDIO_CONTENT_DIR + " --store " +
                    audioTestFile("_store.db") + " --script " + scriptPath + " " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

struct FrameRate {
  const char* name;
  int fps;
};

class ShotAtHalfASecond : public ::testing::TestWithParam<FrameRate> {};

// Half a second of frames, then the gun fires: the shot is heard from 0.5 s,
// whatever the frame rate, and the file is exactly one second long.
TEST_P(ShotAtHalfASecond, LandsAtHalfASecondOfGameTime) {
  int fps = GetParam().fps;
  std::string wavPath = audioTestFile(".wav");
  std::remove(wavPath.c_str());
  std::string script = "wait " + std::to_string(fps / 2) + "\ncall AudioSource.play\nwait " + std::to_string(fps / 2) + "\n";
  RunResult r = overrun("--scene gun --fps " + std::to_string(fps) + " --audio-out " + wavPath, script);
  ASSERT_EQ(r.status, 0) << r.out;

  audio::WavData wav = audio::readWav(wavPath);
  ASSERT_EQ(wav.channels, 2);
  ASSERT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.frameCount(), 44100);
  EXPECT_LT(energy(wav, 0.0, 0.5).both(), 1e-8);
  EXPECT_GT(energy(wav, 0.5, 0.62).both(), 1e-3);
  EXPECT_LT(energy(wav, 0.63, 1.0).both(), 1e-8);
  double start = onset(wav);
  EXPECT_GE(start, 0.5);
  EXPECT_LT(start, 0.505);
  std::remove(wavPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(Rates, ShotAtHalfASecond,
                         ::testing::Values(FrameRate{"Fps60", 60}, FrameRate{"Fps50", 50}, FrameRate{"Fps30", 30}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AudioOut, UnwritableFileStopsTheRunWithTheReason) {
  // The reason is a log line: the run asks for the log on standard error.
  RunResult r = overrun("--scene gun --log - --audio-out /nonexistent-dir/x.wav", "wait 1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("AUDIO: cannot write WAV file '/nonexistent-dir/x.wav'"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ovr::test
