/*
 * Loads the whole file into memory, checks its signature, then steps from chunk to chunk. The fmt
 * chunk sets the format; the first data chunk is decoded to floats and ends the read. A failure
 * drops whatever was parsed so far.
 */
#include "backends/audio/wav_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "backends/audio/report.h"

namespace ovr::audio {
namespace {

// Assembles the value byte by byte, whatever the host's byte order: 0x44 0xAC gives 0xAC44, or
// 44100.
std::uint32_t getLe(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
  return v;
}

}  // namespace

WavData readWav(const std::string& path, DebugLog* log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report(log, "cannot read WAV file '" + path + "'");
    return {};
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](const char* why) {
    report(log, "WAV file '" + path + "': " + why);
    return WavData{};
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF/WAVE file");
  WavData out;
  int bits = 0;
  std::size_t pos = 12;
  // Walk the chunks: other writers put extra chunks (LIST, fact) between fmt and data.
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + pos;
    std::size_t size = getLe(chunk + 4, 4);
    std::size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
      if (getLe(chunk + 8, 2) != 1) return fail("not integer PCM");
      out.channels = static_cast<int>(getLe(chunk + 10, 2));
      out.sampleRate = static_cast<int>(getLe(chunk + 12, 4));
      bits = static_cast<int>(getLe(chunk + 22, 2));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The bit depth stays 0 until a fmt chunk is read, so data arriving first fails here.
      if (bits != 16 || out.channels <= 0) return fail("data before a 16-bit fmt chunk");
      // A size field larger than the file is cut to the bytes present; the halving below drops an
      // odd last byte.
      std::size_t available = std::min(size, bytes.size() - body);
      out.samples.resize(available / 2);
      for (std::size_t i = 0; i < out.samples.size(); ++i) {
        // The 16-bit cast brings the sign back: 0xFFFF becomes -1, not 65535.
        auto v = static_cast<std::int16_t>(getLe(bytes.data() + body + 2 * i, 2));
        out.samples[i] = float(v) / 32767.0f;
      }
      return out;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 bytes.
    pos = body + size + (size & 1);
  }
  return fail("no data chunk");
}

}  // namespace ovr::audio
