#include "backends/audio/mixer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "backends/audio/report.h"

namespace ovr::audio {

namespace {

int checkedRate(int rate, DebugLog* log) {
  if (rate > 0) return rate;
  report(log, "mixer sample rate " + std::to_string(rate) + " is not positive; using 44100");
  return kSampleRate;
}

}  // namespace

Mixer::Mixer(MixerConfig config, DebugLog* log)
    : config_(config), log_(log), limiter_(checkedRate(config.sampleRate, log), config.limiter) {
  config_.sampleRate = checkedRate(config_.sampleRate, nullptr);
  config_.maxSources = std::max(config_.maxSources, 0);
  config_.maxOneShotVoices = std::max(config_.maxOneShotVoices, 0);
  sources_.resize(static_cast<std::size_t>(config_.maxSources));
  oneShots_.resize(static_cast<std::size_t>(config_.maxOneShotVoices));
}

SourceId Mixer::createSource() {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    Source& s = sources_[i];
    if (s.alive) continue;
    std::uint32_t generation = s.generation;
    s = Source{};
    s.generation = generation;
    s.alive = true;
    return {static_cast<std::uint32_t>(i), generation};
  }
  // Said once while they stay full: a crowd spawning in play would otherwise
  // write (and build) the same line for every newcomer.
  if (!saidFull_) report(log_, "all " + std::to_string(sources_.size()) + " sources are in use; the new source will stay silent");
  saidFull_ = true;
  return {};
}

void Mixer::destroySource(SourceId id) {
  Source* s = resolve(id, "destroySource");
  if (s == nullptr) return;
  s->alive = false;
  s->voice = Voice{};
  saidFull_ = false;
  s->clip.reset();
  // Skip 0 on wrap-around: it marks handles that never named a source.
  if (++s->generation == 0) s->generation = 1;
}

bool Mixer::isAlive(SourceId id) const { return resolve(id) != nullptr; }

void Mixer::setClip(SourceId id, std::shared_ptr<const Clip> clip) {
  // A voice that is playing holds its own pointer to its clip, so the new one is heard from the
  // next play().
  if (Source* s = resolve(id, "setClip")) s->clip = std::move(clip);
}

void Mixer::setVolume(SourceId id, float volume) {
  if (Source* s = resolve(id, "setVolume")) s->voice.volume = std::max(volume, 0.0f);
}

void Mixer::setPitch(SourceId id, float pitch) {
  if (Source* s = resolve(id, "setPitch")) s->voice.pitch = std::max(pitch, 0.0f);
}

void Mixer::setLoop(SourceId id, bool loop) {
  if (Source* s = resolve(id, "setLoop")) s->voice.loop = loop;
}

void Mixer::setPosition(SourceId id, Vec3 position) {
  if (Source* s = resolve(id, "setPosition")) s->voice.placement.position = position;
}

void Mixer::set2D(SourceId id, bool is2D) {
  if (Source* s = resolve(id, "set2D")) s->voice.placement.is2D = is2D;
}

void Mixer::setDistanceRange(SourceId id, float minDistance, float maxDistance) {
  if (Source* s = resolve(id, "setDistanceRange")) {
    s->voice.placement.minDistance = minDistance;
    s->voice.placement.maxDistance = maxDistance;
  }
}

void Mixer::play(SourceId id) {
  Source* s = resolve(id, "play");
  if (s == nullptr) return;
  Voice& v = s->voice;
  v.clip = s->clip;
  v.cursor = 0;
  // With no clip or an empty one the voice stays stopped, so renderOne() can rely on having a
  // clip.
  v.playing = v.clip != nullptr && !v.clip->empty();
  v.rampFromLast = false;
  v.sourceIndex = id.index;
  v.sourceGeneration = id.generation;
  v.startOrder = nextStartOrder_++;
}

void Mixer::stop(SourceId id) {
  Source* s = resolve(id, "stop");
  if (s == nullptr) return;
  s->voice.playing = false;
  for (Voice& v : oneShots_) {
    // The generation test spares one-shots left by an earlier source in the same slot.
    if (v.playing && v.sourceIndex == id.index && v.sourceGeneration == id.generation) v.playing = false;
  }
}

bool Mixer::isPlaying(SourceId id) const {
  const Source* s = resolve(id);
  return s != nullptr && s->voice.playing;
}

void Mixer::playOnce(SourceId id, std::shared_ptr<const Clip> clip, float volume) {
  Source* s = resolve(id, "playOnce");
  // An empty pool has to be ruled out here because the search starts from element 0.
  if (s == nullptr || clip == nullptr || clip->empty() || oneShots_.empty()) return;
  // A free voice if there is one, else the one that started longest ago.
  Voice* slot = &oneShots_[0];
  for (Voice& v : oneShots_) {
    if (!v.playing) {
      slot = &v;
      break;
    }
    // If all are busy with start orders 7, 4 and 9, the slot moves from 7 to 4 and that sound is
    // cut off.
    if (v.startOrder < slot->startOrder) slot = &v;
  }
  Voice& v = *slot;
  v.clip = std::move(clip);
  v.cursor = 0;
  // This is the one-shot's own volume; the source's volume is not multiplied in.
  v.volume = std::max(volume, 0.0f);
  v.pitch = s->voice.pitch;
  v.loop = false;
  v.playing = true;
  v.placement = s->voice.placement;
  v.rampFromLast = false;
  v.sourceIndex = id.index;
  v.sourceGeneration = id.generation;
  v.startOrder = nextStartOrder_++;
}

void Mixer::setListener(Vec3 position, Quat rotation) { listener_ = {position, rotation.normalized()}; }

void Mixer::setMasterVolume(float volume) { config_.masterVolume = std::max(volume, 0.0f); }

void Mixer::mix(float* stereoOut, int frames) {
  if (stereoOut == nullptr || frames <= 0) return;
  std::memset(stereoOut, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
  for (Source& s : sources_) {
    if (s.alive && s.voice.playing) renderOne(s.voice, stereoOut, frames);
  }
  for (Voice& v : oneShots_) {
    if (!v.playing) continue;
    // A one-shot keeps up with its source while that source lives.
    const Source& owner = sources_[v.sourceIndex];
    if (owner.alive && owner.generation == v.sourceGeneration) {
      v.placement = owner.voice.placement;
      v.pitch = owner.voice.pitch;
    }
    renderOne(v, stereoOut, frames);
  }
  if (config_.limit) limiter_.process(stereoOut, frames);
}

int Mixer::activeVoiceCount() const {
  int count = 0;
  for (const Source& s : sources_) count += s.alive && s.voice.playing ? 1 : 0;
  for (const Voice& v : oneShots_) count += v.playing ? 1 : 0;
  return count;
}

void Mixer::renderOne(Voice& voice, float* out, int frames) {
  StereoGain g = placementGain(voice.placement, listener_);
  float k = voice.volume * config_.masterVolume;
  // Clip samples to step per output frame. A 22050 Hz clip in a 44100 Hz mix steps 0.5 at pitch 1
  // and 1.0 at pitch 2, so clips of different rates keep their proper pitch.
  double rate = double(voice.pitch) * double(voice.clip->sampleRate) / double(config_.sampleRate);
  renderVoice(voice, {g.left * k, g.right * k}, rate, out, frames);
}

Mixer::Source* Mixer::resolve(SourceId id, const char* operation) {
  // Shares the const lookup; casting const away is valid because this overload runs on a non-const
  // mixer.
  if (const Source* s = resolve(id)) return const_cast<Source*>(s);
  report(log_, std::string(operation) + ": source " + std::to_string(id.index) + " (generation " +
                   std::to_string(id.generation) + ") does not exist or was destroyed");
  return nullptr;
}

// The quiet lookup, used directly by isAlive() and isPlaying(), where a dead handle is an ordinary
// answer and not worth a report.
const Mixer::Source* Mixer::resolve(SourceId id) const {
  if (!id.valid() || id.index >= sources_.size()) return nullptr;
  const Source& s = sources_[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

}  // namespace ovr::audio
