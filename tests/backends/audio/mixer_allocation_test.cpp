// Checks that the per-frame audio path allocates nothing.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "audio_test_util.h"
#include "backends/audio/clip_library.h"
#include "backends/audio/mixer.h"
#include "backends/audio/wav_recorder.h"
#include "tests/support/test_folder.h"

namespace ovr::audio {
namespace {

TEST(AudioMixerAllocation, MixPlayAndRecordAllocateNothing) {
  ClipLibrary lib;
  auto shot = lib.find("shot");
  auto engine = lib.find("engine");
  MixerConfig config;
  config.maxOneShotVoices = 8;
  Mixer m(config);
  SourceId car = m.createSource();
  SourceId gun = m.createSource();
  m.setClip(car, engine);
  m.setLoop(car, true);
  WavRecorder recorder;
  std::vector<float> out(2 * 512);
  std::string path = ovr::test::freshTestFolder() + "/audio_alloc.wav";
  ASSERT_TRUE(recorder.open(path));

  long before = test::allocationsSoFar();
  m.play(car);
  for (int frame = 0; frame < 50; ++frame) {
    m.setPitch(car, 1.0f + 0.02f * float(frame));
    m.setPosition(gun, {float(frame % 5), 0, 2});
    m.playOnce(gun, shot, 0.5f);  // past 8 voices this steals
    m.setListener({0, 0, float(frame) * 0.1f}, Quat::euler(0, float(frame), 0));
    m.mix(out.data(), 512);
    recorder.advance(m, 1.0 / 60.0);
  }
  EXPECT_EQ(test::allocationsSoFar() - before, 0);
  recorder.close();
}

}  // namespace
}  // namespace ovr::audio
