/*
 * Pulls audio from the mixer in step with game time and streams it to disk. open() writes a header
 * with zero data size, advance() and write() append samples, and close() returns to the start to
 * fill in the real sizes, so the header is right only after closing. The frame counter links these
 * steps: write() raises it and close() turns it into bytes.
 */
#include "backends/audio/wav_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "backends/audio/pcm16.h"
#include "backends/audio/report.h"

namespace ovr::audio {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// The RIFF size fields are 32-bit; stop well before they overflow.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFll - 64;

void putLe(std::uint8_t* p, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// sampleRate_ is declared before clock_, so the clock gets the corrected rate. Both buffers get
// their full size here and are reused for each chunk.
WavRecorder::WavRecorder(int sampleRate, DebugLog* log)
    : sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      log_(log),
      clock_(sampleRate_),
      mixBuffer_(kChunkFrames * kChannels),
      pcmBuffer_(kChunkFrames * kBytesPerFrame) {}

WavRecorder::~WavRecorder() { close(); }

bool WavRecorder::open(const std::string& path) {
  // Finishes an earlier recording first: its header needs the old frame count, which is reset
  // below.
  close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    report(log_, "cannot write WAV file '" + path + "' (" + std::strerror(errno) + ")");
    return false;
  }
  path_ = path;
  clock_ = SampleClock(sampleRate_);
  framesWritten_ = 0;
  reportedFull_ = false;
  // Sizes are unknown until close(); a placeholder header keeps the layout.
  writeHeader(0);
  return true;
}

// The mixer is run even when no file is open; write() then discards the result.
void WavRecorder::advance(Mixer& mixer, double frameTime) {
  int frames = clock_.advance(frameTime);
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    mixer.mix(mixBuffer_.data(), n);
    write(mixBuffer_.data(), n);
    frames -= n;
  }
}

void WavRecorder::write(const float* stereo, int frames) {
  if (file_ == nullptr || stereo == nullptr) return;
  while (frames > 0) {
    if ((framesWritten_ + 1) * kBytesPerFrame > kMaxDataBytes) {
      if (!reportedFull_) report(log_, "WAV file '" + path_ + "' reached the 4 GiB limit; the rest is dropped");
      reportedFull_ = true;
      return;
    }
    int n = std::min(frames, kChunkFrames);
    toPcm16Bytes(stereo, n * kChannels, pcmBuffer_.data());
    std::fwrite(pcmBuffer_.data(), 1, static_cast<std::size_t>(n) * kBytesPerFrame, file_);
    framesWritten_ += n;
    stereo += n * kChannels;
    frames -= n;
  }
}

void WavRecorder::close() {
  if (file_ == nullptr) return;
  std::fseek(file_, 0, SEEK_SET);
  writeHeader(static_cast<std::uint32_t>(framesWritten_ * kBytesPerFrame));
  if (std::fclose(file_) != 0) report(log_, "WAV file '" + path_ + "' could not be finished (" + std::strerror(errno) + ")");
  // Makes a second close(), such as the destructor's, do nothing.
  file_ = nullptr;
}

void WavRecorder::writeHeader(std::uint32_t dataBytes) {
  std::uint8_t h[44] = {};
  std::memcpy(h, "RIFF", 4);
  // 36 is the 44-byte header less the 8 bytes of the RIFF tag and this field: 192000 data bytes
  // give 192036.
  putLe(h + 4, 36 + dataBytes, 4);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  putLe(h + 16, 16, 4);  // PCM fmt chunk size
  putLe(h + 20, 1, 2);   // PCM
  putLe(h + 22, kChannels, 2);
  putLe(h + 24, static_cast<std::uint32_t>(sampleRate_), 4);
  putLe(h + 28, static_cast<std::uint32_t>(sampleRate_ * kBytesPerFrame), 4);
  putLe(h + 32, kBytesPerFrame, 2);
  putLe(h + 34, 16, 2);
  std::memcpy(h + 36, "data", 4);
  putLe(h + 40, dataBytes, 4);
  std::fwrite(h, 1, sizeof h, file_);
}

}  // namespace ovr::audio
