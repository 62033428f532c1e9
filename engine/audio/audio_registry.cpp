#include "engine/audio/audio_registry.h"

#include "platform/audio.h"
#include "platform/registry.h"

namespace ovr {

void registerAudio(Registry& registry) {
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume, ranges::unit)
      .field("pitch", &AudioSource::pitch, ranges::between(0.01, 10))
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("spatialBlend", &AudioSource::spatialBlend, ranges::unit)
      .field("minDistance", &AudioSource::minDistance, ranges::nonNegative)
      .field("maxDistance", &AudioSource::maxDistance, ranges::nonNegative)
      .field("bus", &AudioSource::bus)
      .output("isPlaying", &AudioSource::isPlaying)
      .op("play", &AudioSource::play)
      .op("stop", &AudioSource::stop)
      .op("playOneShot", &AudioSource::playOneShotNamed)
      .op("setPitch", &AudioSource::setPitch)
      .op("setClip", &AudioSource::setClip);
  registry.add<AudioListener>("AudioListener");
}

}  // namespace ovr
