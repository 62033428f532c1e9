#include "backends/audio/spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace ovr::audio {
namespace {

constexpr std::size_t kBlock = 4096;

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    double angle = -2 * std::numbers::pi / double(len);
    std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (std::size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

}  // namespace

double bandEnergyShare(const std::vector<float>& samples, int sampleRate, double lowHz, double highHz) {
  std::vector<double> power(kBlock / 2 + 1, 0.0);
  std::vector<std::complex<double>> block(kBlock);
  // Half-overlapping blocks; a short sound is zero-padded into one block.
  const std::size_t hop = kBlock / 2;
  for (std::size_t start = 0; start == 0 || start + kBlock <= samples.size(); start += hop) {
    for (std::size_t i = 0; i < kBlock; ++i) {
      double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(kBlock));
      block[i] = start + i < samples.size() ? window * samples[start + i] : 0.0;
    }
    fft(block);
    for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(block[k]);
  }
  double total = 0, inBand = 0;
  for (std::size_t k = 1; k < power.size(); ++k) {  // the constant term is no sound
    double hz = double(k) * sampleRate / double(kBlock);
    total += power[k];
    if (hz >= lowHz && hz < highHz) inBand += power[k];
  }
  return total > 0 ? inBand / total : 0.0;
}

}  // namespace ovr::audio
