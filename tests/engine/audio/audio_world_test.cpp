// Audio sources in scenes run through the World with the audio system.
#include <gtest/gtest.h>

#include "tests/engine/audio/audio_test_support.h"

namespace ovr::test {
namespace {

// Quieter than the 16-bit dither floor of a silent mix is silent.
constexpr double kSilent = 1e-8;
constexpr double kAudible = 1e-3;

// The state is read before a frame has run, so playing on awake has to take effect while the world
// is being built. The final play and stop are likewise checked with no frame between the call and
// the read.
TEST(AudioSources, LoopOutlivesItsClipOnceEndsAndPlayOnAwakeStartsAtOnce) {
  AudioWorld w("lifetimes");
  EXPECT_TRUE(w.source("Looping").isPlaying());
  EXPECT_TRUE(w.source("Once").isPlaying());
  EXPECT_FALSE(w.source("Waiting").isPlaying());

  // Half a second: four times the shot's length.
  w.frames(30);
  EXPECT_TRUE(w.source("Looping").isPlaying());
  EXPECT_FALSE(w.source("Once").isPlaying());
  w.source("Waiting").play();
  EXPECT_TRUE(w.source("Waiting").isPlaying());
  w.source("Looping").stop();
  EXPECT_FALSE(w.source("Looping").isPlaying());
}

// The source is switched off in two ways, first the component and then its whole object, with a
// frame after each change before the state is read.
TEST(AudioSources, SwitchedOffIsSilentAndSwitchedOnPlaysOnAwakeAgain) {
  AudioWorld w("lifetimes");
  AudioSource& looping = w.source("Looping");
  looping.setEnabled(false);
  w.frames(1);
  EXPECT_FALSE(looping.isPlaying());
  looping.setEnabled(true);
  w.frames(1);
  EXPECT_TRUE(looping.isPlaying());

  w.world->find("Looping")->setActive(false);
  w.frames(1);
  EXPECT_FALSE(looping.isPlaying());
}

struct Removal {
  const char* name;
  bool oneShot;  // the sound comes from playOneShot("explosion"), not the source's own looping clip
  bool heardAfterRemoval;
};

class RemovedSource : public ::testing::TestWithParam<Removal> {};

// Sound is judged from the recorded file, because the source is gone by the time it matters. Six
// frames are 0.1 s with the gun present, and thirty more are 0.5 s after its removal.
TEST_P(RemovedSource, OwnClipStopsOneShotsPlayOut) {
  std::string wavPath = audioTestFile(".wav");
  AudioWorld w("gun");
  ASSERT_TRUE(w.audio.recordTo(wavPath));
  AudioSource& gun = w.source("Gun");
  if (GetParam().oneShot) {
    gun.playOneShot("explosion");
  } else {
    gun.loop = true;
    gun.play();
  }
  w.frames(6);
  w.world->remove(*w.world->find("Gun"));
  w.frames(30);
  // The count is zero in both cases, so a one-shot that is still sounding does not keep its
  // removed source counted.
  EXPECT_EQ(w.audio.sourceCount(), 0);
  w.audio.closeOutput();

  audio::WavData wav = audio::readWav(wavPath);
  // 36 frames at 60 a second are 0.6 s, or 26460 samples at 44100 Hz. A wrong length would shift
  // the time windows below.
  ASSERT_EQ(wav.frameCount(), 36 * 44100 / 60);
  EXPECT_GT(energy(wav, 0.0, 0.1).both(), kAudible);
  // The window opens 0.05 s after the removal at 0.1 s, so a tail right at the cut is not
  // measured.
  double after = energy(wav, 0.15, 0.6).both();
  if (GetParam().heardAfterRemoval) EXPECT_GT(after, kAudible);
  else EXPECT_LT(after, kSilent);
  std::remove(wavPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovedSource,
                         ::testing::Values(Removal{"LoopingClip", false, false}, Removal{"OneShot", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AudioSources, PlacedSoundsFollowTheirTransformsEachFrame) {
  std::string wavPath = audioTestFile(".wav");
  AudioWorld w("stage");
  ASSERT_TRUE(w.audio.recordTo(wavPath));
  // The zombie starts 5 m to the listener's right, then walks round to its left.
  w.frames(30);
  w.world->find("Zombie")->transform().setPosition({-5, 0, 0});
  w.frames(30);
  // Turning the listener about puts the zombie on its right again.
  w.world->find("Camera")->transform().setEulerAngles({0, 180, 0});
  w.frames(30);
  w.audio.closeOutput();

  audio::WavData wav = audio::readWav(wavPath);
  // The moves happen at 0.5 s and 1.0 s. Each window opens 0.1 s after its change and closes at
  // the next one, so the changeover stays out of the measurement.
  ChannelEnergy right = energy(wav, 0.1, 0.5), left = energy(wav, 0.6, 1.0), turned = energy(wav, 1.1, 1.5);
  EXPECT_GT(right.right, 4 * right.left);
  EXPECT_GT(left.left, 4 * left.right);
  EXPECT_GT(turned.right, 4 * turned.left);
  std::remove(wavPath.c_str());
}

TEST(AudioSources, UnknownClipNamesSceneObjectAndFieldAndPlaysSilence) {
  AudioWorld w("typo");
  EXPECT_TRUE(w.logged("AUDIO: typo: Canvas/Fire: AudioSource.clip: unknown clip 'shoot'")) << w.log.lines().size();
  EXPECT_FALSE(w.source("Canvas/Fire").isPlaying());
  // A source whose clip name was unknown stays usable: a valid name set later lets it play.
  w.source("Canvas/Fire").setClip("hit");
  w.source("Canvas/Fire").play();
  EXPECT_TRUE(w.source("Canvas/Fire").isPlaying());
}

TEST(AudioSources, SpawnedCopiesGetTheirOwnMixerSources) {
  AudioWorld w("lifetimes");
  Object* copy = w.world->spawn(*w.world->find("Waiting"));
  ASSERT_NE(copy, nullptr);
  // The scene brings three sources, Looping, Once and Waiting, and the copy adds the fourth.
  EXPECT_EQ(w.audio.sourceCount(), 4);
  copy->getComponent<AudioSource>()->play();
  EXPECT_TRUE(copy->getComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(w.source("Waiting").isPlaying());
}

}  // namespace
}  // namespace ovr::test
