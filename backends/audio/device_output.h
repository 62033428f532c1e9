// Streams the mix to the sound device through a few queued buffers.
//
// Without a device (servers, CI, a phone with audio taken) it reports one line
// and runs silent: update() still advances the mixer by game time, so voices
// end when they would have and isPlaying() answers the same.
#pragma once

#include <memory>
#include <string>

#include "backends/audio/mixer.h"
#include "platform/log.h"

namespace ovr::audio {

struct DeviceConfig {
  // Empty: the system's default output.
  std::string deviceName;
  // bufferCount * framesPerBuffer is the latency: 4 * 1024 frames is ~93 ms.
  int bufferCount = 4;
  int framesPerBuffer = 1024;
};

class DeviceOutput {
 public:
  explicit DeviceOutput(Mixer& mixer, DeviceConfig config = {}, DebugLog* log = nullptr);
  ~DeviceOutput();
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

  // Whether a device is open and being fed.
  bool active() const;

  // Once per game frame. With a device: refills every buffer it has played
  // (the device's clock paces the mix). Silent: mixes and drops `frameTime`
  // seconds. Allocates nothing.
  void update(double frameTime);

 private:
  class Device;  // the OpenAL objects, kept out of this header

  Mixer& mixer_;
  std::unique_ptr<Device> device_;
};

}  // namespace ovr::audio
