#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "audio_test_util.h"
#include "backends/audio/device_output.h"

namespace ovr::audio {
namespace {

TEST(AudioDeviceOutput, MissingDeviceReportsOnceRunsSilentAndKeepsGameTime) {
  test::CapturingLog log;
  Mixer mixer;
  SourceId s = mixer.createSource();
  mixer.setClip(s, test::toneClip(4410));  // 0.1 s
  DeviceConfig config;
  config.deviceName = "overrun-test-no-such-device";
  DeviceOutput output(mixer, config, &log);
  EXPECT_FALSE(output.active());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("AUDIO: no output device (", 0), 0u) << log.lines[0];
  EXPECT_NE(log.lines[0].find("); running silent"), std::string::npos) << log.lines[0];

  mixer.play(s);
  output.update(0.05);
  EXPECT_TRUE(mixer.isPlaying(s));
  output.update(0.06);
  EXPECT_FALSE(mixer.isPlaying(s));
  EXPECT_EQ(log.lines.size(), 1u);
}

// The default device in two pinned environments, each in a process of its own
// (the library reads its drivers once per process): a sound system that opens
// (the library's output-less driver) and one with no driver at all. Both keep
// game time: the 10 ms tone has ended after three frames.
constexpr int kOpenedQuietly = 10;
constexpr int kFellBackWithOneLine = 11;

[[noreturn]] void openDefaultDeviceAndExit(const char* drivers) {
  setenv("ALSOFT_DRIVERS", drivers, 1);
  test::CapturingLog log;
  Mixer mixer;
  SourceId s = mixer.createSource();
  mixer.setClip(s, test::toneClip(441, 0.01f));
  mixer.play(s);
  DeviceConfig config;
  config.bufferCount = 2;
  config.framesPerBuffer = 256;
  DeviceOutput output(mixer, config, &log);
  for (int i = 0; i < 3; ++i) output.update(1.0 / 60.0);
  const bool timeKept = !mixer.isPlaying(s);
  if (timeKept && output.active() && log.lines.empty()) std::_Exit(kOpenedQuietly);
  if (timeKept && !output.active() && log.lines.size() == 1 &&
      log.lines[0].rfind("AUDIO: no output device (", 0) == 0)
    std::_Exit(kFellBackWithOneLine);
  std::_Exit(1);
}

struct DeviceEnvironment {
  const char* name;
  const char* drivers;
  int outcome;
};
void PrintTo(const DeviceEnvironment& c, std::ostream* os) { *os << c.name; }

class DefaultDevice : public ::testing::TestWithParam<DeviceEnvironment> {};

TEST_P(DefaultDevice, OpensOrFallsBackAsTheEnvironmentDecides) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(openDefaultDeviceAndExit(GetParam().drivers), ::testing::ExitedWithCode(GetParam().outcome), "");
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultDevice,
                         ::testing::Values(DeviceEnvironment{"ADeviceOpens", "null", kOpenedQuietly},
                                           DeviceEnvironment{"NoDriverAtAll", "overrun-test-no-such-driver",
                                                             kFellBackWithOneLine}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::audio
