// Sound in scenes: AudioSource plays a named clip from its object's position,
// AudioListener (usually on the main camera) is where the mix is heard from.
//
// Clips by name: "shot", "hit", "engine", "zombie", "click", "explosion", and the
// looping music "music_menu" and "music_level".
// The designer fields are plain members; changes made to them in a step are
// heard from the end of that frame. The engine's audio system binds each
// source to its mixer when the source comes alive and lets go when it is
// removed; a source in a world without audio stays silent and harmless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/component.h"

namespace ovr {

class AudioSource;

// What an AudioSource asks of the engine's audio system (which implements it).
class AudioService {
 public:
  virtual void play(AudioSource& source) = 0;
  virtual void stop(AudioSource& source) = 0;
  virtual bool isPlaying(const AudioSource& source) const = 0;
  // An empty clip name plays the source's own clip.
  virtual void playOneShot(AudioSource& source, std::string_view clipName, float volumeScale) = 0;
  // The source's clip name changed; the next play() uses it.
  virtual void clipChanged(AudioSource& source) = 0;
  virtual void pitchChanged(AudioSource& source) = 0;

 protected:
  ~AudioService() = default;
};

class AudioSource : public Component {
 public:
  // Designer fields.
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  // 0: 2D (both ears at `volume`, wherever the source is); 1: placed in the
  // world. The mixer places a sound or not, so values from 0.5 up count as 3D.
  float spatialBlend = 0.0f;
  // Full volume within minDistance, falling as minDistance / distance up to maxDistance.
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  // The bus it plays on, under the player's volume for it: "effects" or "music".
  std::string bus = "effects";

  // Restarts the clip from its beginning.
  void play() {
    if (service_) service_->play(*this);
    else playRequested_ = true;
  }
  // Stops the clip and the one-shots this source started.
  void stop() {
    playRequested_ = false;
    if (service_) service_->stop(*this);
  }
  // Whether the source's own clip (not its one-shots) is playing.
  bool isPlaying() const { return service_ ? service_->isPlaying(*this) : playRequested_; }
  // Plays a clip once on top of whatever this source plays (rapid gunfire);
  // an empty name plays the source's own clip.
  void playOneShot(std::string_view clipName = {}, float volumeScale = 1.0f) {
    if (service_) service_->playOneShot(*this, clipName, volumeScale);
  }
  // The one-argument form for scripts and button bindings.
  void playOneShotNamed(const std::string& clipName) { playOneShot(clipName); }
  void setPitch(float newPitch) {
    pitch = newPitch;
    if (service_) service_->pitchChanged(*this);
  }
  // Takes effect at the next play().
  void setClip(const std::string& clipName) {
    clip = clipName;
    if (service_) service_->clipChanged(*this);
  }

  // For the audio system: the mixer's handle of this source.
  struct AudioBinding {
    AudioService* service = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };
  void bindAudio(AudioBinding binding) {
    service_ = binding.service;
    index_ = binding.index;
    generation_ = binding.generation;
  }
  std::uint32_t audioIndex() const { return index_; }
  std::uint32_t audioGeneration() const { return generation_; }
  // A play() asked for before the audio system took the source on.
  bool takePlayRequest() { return std::exchange(playRequested_, false); }

 private:
  AudioService* service_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
  bool playRequested_ = false;
};

// The ears of the mix. With several, the first to come alive is heard from.
class AudioListener : public Component {};

}  // namespace ovr
