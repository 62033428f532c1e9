#include "backends/audio/synth_clips.h"

#include <cmath>

#include "backends/audio/noise.h"
#include "backends/audio/synth_tools.h"

namespace ovr::audio {
namespace {

constexpr float kRate = float(kSampleRate);

std::vector<float> silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

// Finishing shared by every one-shot: a short tail fade, then a common peak.
Clip finishOneShot(std::vector<float> s, float peak) {
  fadeOut(s, static_cast<int>(0.004f * kRate));
  normalizePeak(s, peak);
  return Clip{std::move(s), kSampleRate};
}

}  // namespace

Clip synthShot(std::uint64_t seed) {
  NoiseSource noise(seed);
  OnePoleLowpass body;
  std::vector<float> s = silence(0.12f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float n = noise.next();
    // Bright crack first, then a duller tail as the cutoff falls.
    float cutoff = 9000.0f * std::exp(-t / 0.03f) + 1200.0f;
    float crack = (0.6f * n + 0.4f * body.process(n, cutoff, kRate)) * attackDecay(t, 0.0008f, 0.022f);
    float thump = std::sin(2 * kPi * 110.0f * t) * attackDecay(t, 0.001f, 0.03f);
    s[i] = crack + 0.5f * thump;
  }
  return finishOneShot(std::move(s), 0.9f);
}

Clip synthHit(std::uint64_t seed) {
  NoiseSource noise(seed);
  OnePoleLowpass soft;
  std::vector<float> s = silence(0.18f);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // A falling pitch reads as something soft being struck.
    float freq = 55.0f + 75.0f * std::exp(-t / 0.04f);
    phase += 2 * kPi * freq / kRate;
    float tone = float(std::sin(phase)) * attackDecay(t, 0.002f, 0.05f);
    float slap = soft.process(noise.next(), 1800.0f, kRate) * attackDecay(t, 0.001f, 0.015f);
    s[i] = tone + 1.5f * slap;
  }
  return finishOneShot(std::move(s), 0.85f);
}

Clip synthEngine(std::uint64_t seed) {
  NoiseSource noise(seed);
  OnePoleLowpass rumble, rumble2;
  // Every tone below has a whole number of cycles in the loop (0.5 s), so the
  // tonal part is seamless by construction; the noise is folded over the seam.
  constexpr float kLoop = 0.5f;
  constexpr float kOverlap = 0.03f;
  std::vector<float> s = silence(kLoop + kOverlap);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float w = 2 * kPi * t;
    float harmonics = std::sin(w * 60) + 0.6f * std::sin(w * 120 + 0.5f) + 0.35f * std::sin(w * 180 + 1.1f) +
                      0.2f * std::sin(w * 240 + 2.0f);
    // Cylinder firings: a 30 Hz throb on the amplitude.
    float throb = 0.75f + 0.25f * std::sin(w * 30);
    // Two poles: a one-pole alone leaves an audible hiss over the hum.
    float grit = rumble2.process(rumble.process(noise.next(), 400.0f, kRate), 400.0f, kRate);
    s[i] = harmonics * throb + 3.0f * grit;
  }
  foldIntoLoop(s, static_cast<int>(std::lround(kOverlap * kRate)));
  normalizePeak(s, 0.7f);
  return Clip{std::move(s), kSampleRate};
}

Clip synthZombie(std::uint64_t seed) {
  NoiseSource noise(seed);
  Resonator formantLow, formantHigh;
  OnePoleLowpass breathFilter;
  constexpr float kLength = 1.3f;
  std::vector<float> s = silence(kLength);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // A slow downward slide with an uneven wobble sounds strained, not sung.
    float freq = 92.0f - 22.0f * (t / kLength) + 4.0f * std::sin(2 * kPi * 5.3f * t) + 2.0f * std::sin(2 * kPi * 1.7f * t);
    phase += freq / kRate;
    phase -= std::floor(phase);
    float buzz = float(2.0 * phase - 1.0);  // sawtooth: rich in harmonics for the formants
    float breath = breathFilter.process(noise.next(), 2500.0f, kRate);
    float voiced = buzz + 0.5f * breath;
    float vowel = formantLow.process(voiced, 450.0f, 120.0f, kRate) + 0.6f * formantHigh.process(voiced, 900.0f, 160.0f, kRate);
    // Swell in, hold, sag out.
    float env = std::sin(kPi * std::min(t / kLength, 1.0f));
    s[i] = vowel * env * env;
  }
  return finishOneShot(std::move(s), 0.8f);
}

Clip synthClick(std::uint64_t seed) {
  NoiseSource noise(seed);
  std::vector<float> s = silence(0.025f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float tick = std::sin(2 * kPi * 2400.0f * t) * attackDecay(t, 0.0003f, 0.004f);
    s[i] = tick + 0.15f * noise.next() * attackDecay(t, 0.0001f, 0.001f);
  }
  return finishOneShot(std::move(s), 0.6f);
}

Clip synthExplosion(std::uint64_t seed) {
  NoiseSource noise(seed);
  OnePoleLowpass blast, blast2;
  OnePoleLowpass crackleFilter;
  std::vector<float> s = silence(1.6f);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float n = noise.next();
    // The cutoff sweeps down: a bright blast that rolls off into a rumble.
    float cutoff = 5000.0f * std::exp(-t / 0.12f) + 150.0f;
    float roar = blast2.process(blast.process(n, cutoff, kRate), cutoff, kRate) * attackDecay(t, 0.004f, 0.45f);
    float freq = 35.0f + 30.0f * std::exp(-t / 0.2f);
    phase += 2 * kPi * freq / kRate;
    float boom = float(std::sin(phase)) * attackDecay(t, 0.003f, 0.35f);
    // Sparse sharp pops: debris.
    float pop = n > 0.995f ? 1.0f : 0.0f;
    float crackle = crackleFilter.process(pop, 3000.0f, kRate) * attackDecay(t, 0.05f, 0.3f);
    s[i] = 2.5f * roar + 0.8f * boom + 3.0f * crackle;
  }
  return finishOneShot(std::move(s), 0.95f);
}

std::vector<std::pair<std::string, Clip>> synthAllClips(std::uint64_t seed) {
  std::vector<std::pair<std::string, Clip>> clips;
  clips.emplace_back("shot", synthShot(seed + 1));
  clips.emplace_back("hit", synthHit(seed + 2));
  clips.emplace_back("engine", synthEngine(seed + 3));
  clips.emplace_back("zombie", synthZombie(seed + 4));
  clips.emplace_back("click", synthClick(seed + 5));
  clips.emplace_back("explosion", synthExplosion(seed + 6));
  return clips;
}

}  // namespace ovr::audio
