#include "backends/audio/device_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#ifndef __EMSCRIPTEN__
#include "backends/audio/openal_on_demand.h"
#endif
#include "backends/audio/pcm16.h"
#include "backends/audio/report.h"
#include "backends/audio/sample_clock.h"

namespace ovr::audio {

class DeviceOutput::Device {
 public:
  Device(Mixer& mixer, DeviceConfig config, DebugLog* log)
      : mixer_(mixer),
        config_(std::move(config)),
        log_(log),
        clock_(mixer.sampleRate()) {
    // Two buffers are the least that lets one play while the other is refilled.
    config_.bufferCount = std::clamp(config_.bufferCount, 2, 16);
    config_.framesPerBuffer = std::clamp(config_.framesPerBuffer, 64, 16384);
    mixBuffer_.resize(static_cast<std::size_t>(config_.framesPerBuffer) * 2);
    pcmBuffer_.resize(mixBuffer_.size());
    // Comes last because open() already mixes into both scratch buffers.
    open();
  }

  ~Device() { shut(); }

  bool active() const { return source_ != 0; }

  void update(double frameTime) {
    if (!active()) {
      drain(clock_.advance(frameTime));
      return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Just the buffers counted above may be unqueued; one that finishes during the loop waits for
    // the next update.
    for (ALint i = 0; i < processed; ++i) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      fill(buffer);
      alSourceQueueBuffers(source_, 1, &buffer);
    }
    // A long frame (loading, a breakpoint) lets the queue run dry and the
    // source stop; start it again rather than staying quiet.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
    checkError("streaming");
  }

 private:
  void open() {
    const char* name = config_.deviceName.empty() ? nullptr : config_.deviceName.c_str();
    std::string which = name ? "device '" + config_.deviceName + "'" : std::string("default device");
    device_ = alcOpenDevice(name);
    if (device_ == nullptr) {
#ifndef __EMSCRIPTEN__
      if (!openAlLoadError().empty()) return goSilent(which + " could not be opened (" + openAlLoadError() + ")");
#endif
      return goSilent(which + " could not be opened");
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) {
      return goSilent("no context on " + which);
    }
    alGetError();
    buffers_.resize(static_cast<std::size_t>(config_.bufferCount));
    alGenBuffers(config_.bufferCount, buffers_.data());
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
      source_ = 0;
      return goSilent("no source or buffers on " + which);
    }
    // The stream is the listener's own mix: keep OpenAL from placing it again.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    for (ALuint b : buffers_) fill(b);
    alSourceQueueBuffers(source_, config_.bufferCount, buffers_.data());
    alSourcePlay(source_);
    checkError("starting the stream");
  }

  void goSilent(const std::string& why) {
    // Releases whatever open() got as far as creating and leaves source_ at 0, which sends
    // update() down the silent path.
    shut();
    report(log_, "no output device (" + why + "); running silent");
  }

  void fill(ALuint buffer) {
    mixer_.mix(mixBuffer_.data(), config_.framesPerBuffer);
    for (std::size_t i = 0; i < mixBuffer_.size(); ++i) pcmBuffer_[i] = toPcm16(mixBuffer_[i]);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcmBuffer_.data(),
                 static_cast<ALsizei>(pcmBuffer_.size() * sizeof(std::int16_t)), mixer_.sampleRate());
  }

  // Keeps the mixer on game time when nothing consumes its output.
  void drain(int frames) {
    while (frames > 0) {
      // The scratch buffer holds framesPerBuffer frames, so a long frame is mixed in pieces: 0.05
      // s at 44100 Hz is 2205 frames, mixed as 1024, 1024 and 157.
      int n = std::min(frames, config_.framesPerBuffer);
      mixer_.mix(mixBuffer_.data(), n);
      frames -= n;
    }
  }

  void checkError(const char* during) {
    // Reading the error also clears it, so this happens even when nothing more will be reported.
    ALenum e = alGetError();
    if (e == AL_NO_ERROR || reportedError_) return;
    // One report: an error that repeats every frame would flood the log.
    reportedError_ = true;
    const ALchar* text = alGetString(e);
    report(log_, std::string("OpenAL error while ") + during + ": " + (text ? text : "unknown"));
  }

  void shut() {
    // The order matters: a buffer still queued on a source cannot be deleted, deleting either
    // needs the context, and the context must go before its device. The checks let this run on a
    // half-opened device or a second time.
    if (source_ != 0) {
      alSourceStop(source_);
      alDeleteSources(1, &source_);
      source_ = 0;
    }
    if (!buffers_.empty() && context_ != nullptr) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    buffers_.clear();
    if (context_ != nullptr) {
      if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
      context_ = nullptr;
    }
    if (device_ != nullptr) {
      alcCloseDevice(device_);
      device_ = nullptr;
    }
  }

  Mixer& mixer_;
  DeviceConfig config_;
  DebugLog* log_;
  SampleClock clock_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  std::vector<ALuint> buffers_;
  std::vector<float> mixBuffer_;
  std::vector<std::int16_t> pcmBuffer_;
  bool reportedError_ = false;
};

DeviceOutput::DeviceOutput(Mixer& mixer, DeviceConfig config, DebugLog* log)
    : mixer_(mixer), device_(std::make_unique<Device>(mixer, std::move(config), log)) {}

DeviceOutput::~DeviceOutput() = default;

bool DeviceOutput::active() const { return device_->active(); }

void DeviceOutput::update(double frameTime) { device_->update(frameTime); }

}  // namespace ovr::audio
