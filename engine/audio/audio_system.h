// The engine's audio: owns the mixer and the clips, gives every live
// AudioSource a mixer source, keeps positions and the listener in step with
// the transforms, and feeds the output one frame of game time at a time.
//
// Timing: the mix of a frame is rendered when the next frame begins, so a
// sound started while the game time reads T starts at T in the output, and N
// frames of dt give exactly N * dt seconds of sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/audio/clip_library.h"
#include "backends/audio/device_output.h"
#include "backends/audio/mixer.h"
#include "engine/audio/mix_output.h"
#include "engine/system.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace ovr {

struct AudioSystemConfig {
  // Scenes with a source on every zombie and bullet need more than the mixer's default.
  int maxSources = 256;
  int maxOneShotVoices = 32;
  float masterVolume = 1.0f;
  // False for a run whose mix goes nowhere (headless, no --audio-out): no sound is
  // synthesised or composed, and every clip plays as silence of its own length.
  bool audible = true;
};

class AudioSystem final : public EngineSystem, public AudioService {
 public:
  explicit AudioSystem(DebugLog& log, AudioSystemConfig config = {});
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Writes the mix to a WAV file from now on; reports and returns false when
  // the file cannot be created (the mix then goes nowhere, as before).
  bool recordTo(const std::string& path);
  // The window build: the mix goes to the sound device (silent without one).
  void useDevice(audio::DeviceConfig config = {});
  // Ends the current output (a WAV file gets its final header).
  void closeOutput();

  // The run's seed: the music is composed from it (with a generator of its
  // own, so the game's draws stay as they are).
  void setMusicSeed(std::uint64_t seed) { clips_.setMusicSeed(seed); }

  audio::Mixer& mixer() { return mixer_; }
  const audio::ClipLibrary& clips() const { return clips_; }
  // AudioSources that hold a mixer source.
  int sourceCount() const { return liveCount_; }

  // EngineSystem
  void frameBegin(World& world) override;
  void frameLate(World& world) override;
  void componentAlive(Component& component) override;
  void componentRemoved(Component& component) override;

  // AudioService
  void play(AudioSource& source) override;
  void stop(AudioSource& source) override;
  bool isPlaying(const AudioSource& source) const override;
  void playOneShot(AudioSource& source, std::string_view clipName, float volumeScale) override;
  void clipChanged(AudioSource& source) override;
  void pitchChanged(AudioSource& source) override;

 private:
  struct Entry {
    AudioSource* source = nullptr;
    audio::SourceId id;
    std::string clipName;  // what the mixer source holds, to notice a changed field
    std::shared_ptr<const audio::Clip> clip;
    bool active = false;
  };

  Entry* entryOf(const AudioSource& source);
  const Entry* entryOf(const AudioSource& source) const;
  // The named clip, or silence and one line naming the object and field.
  std::shared_ptr<const audio::Clip> clipFor(const AudioSource& source, std::string_view name, const char* field);
  void applyClip(Entry& entry);
  void applySettings(const Entry& entry);
  void activate(Entry& entry);
  // The player's volume of the source's bus.
  float busGain(const AudioSource& source) const { return source.bus == "music" ? musicGain_ : effectsGain_; }

  DebugLog& log_;
  audio::Mixer mixer_;
  audio::ClipLibrary clips_;
  std::shared_ptr<const audio::Clip> silence_;
  std::unique_ptr<MixOutput> output_;
  // By mixer slot, so a source's handle finds its entry at once.
  std::vector<Entry> entries_;
  int liveCount_ = 0;
  std::vector<AudioListener*> listeners_;
  float masterGain_ = 1, musicGain_ = 1, effectsGain_ = 1;
  float configMaster_ = 1;
};

}  // namespace ovr
