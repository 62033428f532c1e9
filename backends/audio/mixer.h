// Mixes every playing source and one-shot voice into interleaved stereo.
//
// Single-threaded and deterministic: the owner calls mix() (directly, or
// through WavRecorder / DeviceOutput) and nothing advances between calls.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/audio/clip.h"
#include "backends/audio/limiter.h"
#include "backends/audio/source_id.h"
#include "backends/audio/spatial.h"
#include "backends/audio/voice.h"
#include "platform/log.h"

namespace ovr::audio {

struct MixerConfig {
  int sampleRate = kSampleRate;
  // Sources are slots made up front, so playing never allocates.
  int maxSources = 128;
  // One-shot voices shared by all sources; when all are busy the oldest is stolen.
  int maxOneShotVoices = 32;
  float masterVolume = 1.0f;
  // The master limiter over the whole mix; off only for measuring the raw sum.
  bool limit = true;
  LimiterConfig limiter;
};

class Mixer {
 public:
  explicit Mixer(MixerConfig config = {}, DebugLog* log = nullptr);

  // An invalid id (and one report) when every slot is taken.
  SourceId createSource();
  // Stops the source's own voice; its one-shots finish where they were.
  void destroySource(SourceId id);
  bool isAlive(SourceId id) const;

  void setClip(SourceId id, std::shared_ptr<const Clip> clip);
  void setVolume(SourceId id, float volume);
  // Playback rate: 2 plays twice as fast and an octave up.
  void setPitch(SourceId id, float pitch);
  void setLoop(SourceId id, bool loop);
  void setPosition(SourceId id, Vec3 position);
  // A 2D source ignores position and listener: both channels at its volume.
  void set2D(SourceId id, bool is2D);
  void setDistanceRange(SourceId id, float minDistance, float maxDistance);

  // Restarts the source's clip from its beginning.
  void play(SourceId id);
  // Stops the source's clip and every one-shot it started.
  void stop(SourceId id);
  // Whether the source's own clip (not its one-shots) is playing.
  bool isPlaying(SourceId id) const;
  // Plays `clip` once from this source, on top of whatever it already plays
  // (rapid gunfire); follows the source's position while the source lives.
  void playOnce(SourceId id, std::shared_ptr<const Clip> clip, float volume = 1.0f);

  void setListener(Vec3 position, Quat rotation);
  void setMasterVolume(float volume);

  // Renders `frames` interleaved stereo frames (2 * frames floats) and
  // advances every voice by that much. Never allocates. The master limiter
  // keeps the result under its ceiling (unless the config turns it off; then
  // WavRecorder and DeviceOutput clamp when they convert).
  void mix(float* stereoOut, int frames);

  int sampleRate() const { return config_.sampleRate; }
  // Voices currently sounding: sources' own clips plus one-shots.
  int activeVoiceCount() const;

 private:
  struct Source {
    std::uint32_t generation = 1;
    bool alive = false;
    std::shared_ptr<const Clip> clip;
    Voice voice;  // the source's own clip
  };

  Source* resolve(SourceId id, const char* operation);
  const Source* resolve(SourceId id) const;
  void renderOne(Voice& voice, float* out, int frames);

  MixerConfig config_;
  DebugLog* log_;
  Listener listener_;
  Limiter limiter_;
  std::vector<Source> sources_;
  bool saidFull_ = false;  // "all sources are in use" written since the last one was freed
  std::vector<Voice> oneShots_;
  std::uint64_t nextStartOrder_ = 1;
};

}  // namespace ovr::audio
