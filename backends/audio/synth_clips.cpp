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
  OnePoleLowpass body, body2, floor;
  std::vector<float> s = silence(0.12f);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float n = noise.next();
    // Most of the blast sits in the mids, where a phone's speaker plays it:
    // noise through two poles at 3 kHz with the rumble under 150 Hz taken out.
    float low = body2.process(body.process(n, 3000.0f, kRate), 3000.0f, kRate);
    float mids = low - floor.process(low, 150.0f, kRate);
    float blast = 2.2f * mids * attackDecay(t, 0.001f, 0.03f);
    // A bare instant of full-band noise gives the edge of the report.
    float crack = 0.5f * n * attackDecay(t, 0.0003f, 0.003f);
    // The punch: a tone that drops from 260 Hz towards 160 Hz.
    float freq = 160.0f + 100.0f * std::exp(-t / 0.02f);
    phase += 2 * kPi * freq / kRate;
    float punch = float(std::sin(phase)) * attackDecay(t, 0.001f, 0.035f);
    s[i] = blast + crack + 0.7f * punch;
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

Clip synthHurt(std::uint64_t seed) {
  NoiseSource noise(seed);
  Resonator formant;
  std::vector<float> s = silence(0.3f);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // A short "uh": a voiced buzz bent down, through one vowel formant.
    float freq = 180.0f - 60.0f * (t / 0.3f);
    phase += freq / kRate;
    phase -= std::floor(phase);
    float buzz = float(2.0 * phase - 1.0) + 0.3f * noise.next();
    s[i] = formant.process(buzz, 600.0f, 140.0f, kRate) * attackDecay(t, 0.01f, 0.09f);
  }
  return finishOneShot(std::move(s), 0.8f);
}

Clip synthDeath(std::uint64_t seed) {
  NoiseSource noise(seed);
  Resonator formant;
  OnePoleLowpass thudFilter;
  constexpr float kLength = 1.4f;
  std::vector<float> s = silence(kLength);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float freq = 160.0f * std::exp(-t / 0.9f) + 40.0f;
    phase += freq / kRate;
    phase -= std::floor(phase);
    float voice = formant.process(float(2.0 * phase - 1.0), 500.0f, 150.0f, kRate) * std::exp(-t / 0.5f);
    // The body meeting the ground near the end.
    float thud = t > 1.0f ? thudFilter.process(noise.next(), 300.0f, kRate) * attackDecay(t - 1.0f, 0.002f, 0.08f) : 0;
    s[i] = voice + 4.0f * thud;
  }
  return finishOneShot(std::move(s), 0.85f);
}

Clip synthStrike(std::uint64_t seed) {
  NoiseSource noise(seed);
  OnePoleLowpass swish;
  std::vector<float> s = silence(0.25f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // Air rushing past: noise whose brightness rises and falls with the swing.
    float cutoff = 400.0f + 3000.0f * std::sin(kPi * std::min(t / 0.25f, 1.0f));
    s[i] = swish.process(noise.next(), cutoff, kRate) * attackDecay(t, 0.06f, 0.05f);
  }
  return finishOneShot(std::move(s), 0.7f);
}

int EffectRecipe::frames() const { return static_cast<int>(std::lround(seconds * kRate)); }

const std::vector<EffectRecipe>& effectRecipes() {
  static const std::vector<EffectRecipe> recipes = {
      {"shot", synthShot, 1, 0.12f},       {"hit", synthHit, 2, 0.18f},     {"engine", synthEngine, 3, 0.5f},
      {"zombie", synthZombie, 4, 1.3f},    {"click", synthClick, 5, 0.025f}, {"explosion", synthExplosion, 6, 1.6f},
      {"hurt", synthHurt, 7, 0.3f},        {"death", synthDeath, 8, 1.4f},   {"strike", synthStrike, 9, 0.25f},
  };
  return recipes;
}

std::vector<std::pair<std::string, Clip>> synthAllClips(std::uint64_t seed) {
  std::vector<std::pair<std::string, Clip>> clips;
  for (const EffectRecipe& r : effectRecipes()) clips.emplace_back(r.name, r.synth(seed + static_cast<std::uint64_t>(r.seedOffset)));
  return clips;
}

}  // namespace ovr::audio
