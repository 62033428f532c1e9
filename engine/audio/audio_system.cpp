#include "engine/audio/audio_system.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "platform/player_settings.h"

namespace ovr {
namespace {

std::string where(const Component& c) { return c.engine().activeSceneName() + ": " + c.object().path(); }

// Frame times reach us as floats: 1/50 s as a float is a hair short, and fifty
// of them would make one second of game time one sample short of 44100. A
// frame time that is a whole fraction of a second (what a fixed frame rate
// gives) is taken at its exact value, so the timeline never drifts off it.
double exactFrameSeconds(float dt) {
  if (dt <= 0) return 0;
  double perSecond = 1.0 / double(dt);
  double whole = std::round(perSecond);
  return whole >= 1 && std::fabs(perSecond - whole) < whole * 1e-6 ? 1.0 / whole : double(dt);
}

}  // namespace

AudioSystem::AudioSystem(DebugLog& log, AudioSystemConfig config)
    : log_(log),
      mixer_(audio::MixerConfig{.sampleRate = audio::kSampleRate,
                                .maxSources = config.maxSources,
                                .maxOneShotVoices = config.maxOneShotVoices,
                                .masterVolume = config.masterVolume,
                                .limit = true,
                                .limiter = {}},
             &log),
      clips_(&log, audio::ClipLibrary::kDefaultSeed, config.audible),
      silence_(std::make_shared<const audio::Clip>()),
      output_(std::make_unique<DiscardedMix>(mixer_.sampleRate())),
      entries_(static_cast<size_t>(config.maxSources > 0 ? config.maxSources : 0)),
      configMaster_(config.masterVolume) {}

AudioSystem::~AudioSystem() {
  // Sources that outlive the system (a world destroyed later) must not call back into it.
  for (Entry& e : entries_)
    if (e.source) e.source->bindAudio({});
}

bool AudioSystem::recordTo(const std::string& path) {
  auto recorded = std::make_unique<RecordedMix>(mixer_.sampleRate(), log_);
  if (!recorded->open(path)) return false;
  output_ = std::move(recorded);
  return true;
}

void AudioSystem::useDevice(audio::DeviceConfig config) {
  output_ = std::make_unique<DeviceMix>(mixer_, std::move(config), log_);
}

void AudioSystem::closeOutput() { output_ = std::make_unique<DiscardedMix>(mixer_.sampleRate()); }

void AudioSystem::frameBegin(World& world) { output_->advance(mixer_, exactFrameSeconds(world.time().deltaTime)); }

void AudioSystem::frameLate(World& world) {
  // The player's volumes, read every frame so a change is heard at once.
  if (const PlayerSettings* s = world.service<PlayerSettings>()) {
    if (s->masterVolume != masterGain_) mixer_.setMasterVolume(configMaster_ * s->masterVolume);
    masterGain_ = s->masterVolume;
    musicGain_ = s->musicVolume;
    effectsGain_ = s->effectsVolume;
  }
  for (Entry& e : entries_) {
    if (!e.source) continue;
    bool active = e.source->isActiveAndEnabled();
    if (active != e.active) {
      // Switched off: silent until switched on again, which plays on awake once more.
      if (active) activate(e);
      else mixer_.stop(e.id);
      e.active = active;
    }
    if (e.clipName != e.source->clip) applyClip(e);
    applySettings(e);
  }
  for (AudioListener* l : listeners_) {
    if (!l->isActiveAndEnabled()) continue;
    mixer_.setListener(l->transform().position(), l->transform().rotation());
    break;
  }
}

void AudioSystem::componentAlive(Component& component) {
  if (auto* listener = dynamic_cast<AudioListener*>(&component)) {
    listeners_.push_back(listener);
    return;
  }
  auto* source = dynamic_cast<AudioSource*>(&component);
  if (!source) return;
  audio::SourceId id = mixer_.createSource();
  // A full mixer has reported once; the source stays bound but silent.
  source->bindAudio({this, id.index, id.generation});
  if (!id.valid() || id.index >= entries_.size()) return;
  Entry& e = entries_[id.index];
  e = Entry{};
  e.source = source;
  e.id = id;
  ++liveCount_;
  applyClip(e);
  applySettings(e);
  bool requested = source->takePlayRequest();
  e.active = source->isActiveAndEnabled();
  if (e.active) {
    activate(e);
    if (requested && !source->playOnAwake) mixer_.play(id);
  }
}

void AudioSystem::componentRemoved(Component& component) {
  if (auto* listener = dynamic_cast<AudioListener*>(&component)) {
    std::erase(listeners_, listener);
    return;
  }
  auto* source = dynamic_cast<AudioSource*>(&component);
  if (!source) return;
  if (Entry* e = entryOf(*source)) {
    // Its own clip stops; one-shots it started play out.
    mixer_.destroySource(e->id);
    *e = Entry{};
    --liveCount_;
  }
  source->bindAudio({});
}

void AudioSystem::play(AudioSource& source) {
  if (Entry* e = entryOf(source)) {
    // A field changed in this very step is what the designer means to hear.
    if (e->clipName != source.clip) applyClip(*e);
    applySettings(*e);
    mixer_.play(e->id);
  }
}

void AudioSystem::stop(AudioSource& source) {
  if (Entry* e = entryOf(source)) mixer_.stop(e->id);
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  const Entry* e = entryOf(source);
  return e && mixer_.isPlaying(e->id);
}

void AudioSystem::playOneShot(AudioSource& source, std::string_view clipName, float volumeScale) {
  Entry* e = entryOf(source);
  if (!e) return;
  applySettings(*e);
  auto clip = clipName.empty() ? e->clip : clipFor(source, clipName, "playOneShot");
  mixer_.playOnce(e->id, std::move(clip), source.volume * volumeScale * busGain(source));
}

void AudioSystem::clipChanged(AudioSource& source) {
  if (Entry* e = entryOf(source)) applyClip(*e);
}

void AudioSystem::pitchChanged(AudioSource& source) {
  if (Entry* e = entryOf(source)) mixer_.setPitch(e->id, source.pitch);
}

AudioSystem::Entry* AudioSystem::entryOf(const AudioSource& source) {
  return const_cast<Entry*>(static_cast<const AudioSystem*>(this)->entryOf(source));
}

const AudioSystem::Entry* AudioSystem::entryOf(const AudioSource& source) const {
  uint32_t index = source.audioIndex();
  if (index >= entries_.size()) return nullptr;
  const Entry& e = entries_[index];
  return e.source == &source && e.id.generation == source.audioGeneration() ? &e : nullptr;
}

std::shared_ptr<const audio::Clip> AudioSystem::clipFor(const AudioSource& source, std::string_view name,
                                                        const char* field) {
  if (name.empty()) return silence_;
  if (!clips_.contains(name)) {
    log_.line("AUDIO: " + where(source) + ": AudioSource." + field + ": unknown clip '" + std::string(name) + "'");
    return silence_;
  }
  return clips_.find(name);
}

void AudioSystem::applyClip(Entry& e) {
  e.clipName = e.source->clip;
  e.clip = clipFor(*e.source, e.clipName, "clip");
  mixer_.setClip(e.id, e.clip);
}

void AudioSystem::applySettings(const Entry& e) {
  const AudioSource& s = *e.source;
  mixer_.setVolume(e.id, s.volume * busGain(s));
  mixer_.setPitch(e.id, s.pitch);
  mixer_.setLoop(e.id, s.loop);
  mixer_.set2D(e.id, s.spatialBlend < 0.5f);
  mixer_.setDistanceRange(e.id, s.minDistance, s.maxDistance);
  mixer_.setPosition(e.id, s.transform().position());
}

void AudioSystem::activate(Entry& e) {
  if (e.source->playOnAwake) mixer_.play(e.id);
}

}  // namespace ovr
