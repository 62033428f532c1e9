#include <gtest/gtest.h>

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

TEST(AudioDeviceOutput, DefaultDeviceOpensOrFallsBackHarmlessly) {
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
  EXPECT_LE(log.lines.size(), 1u);
}

}  // namespace
}  // namespace ovr::audio
