#include "backends/audio/music_tracks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "backends/audio/noise.h"
#include "backends/audio/synth_tools.h"
#include "platform/random.h"

namespace ovr::audio {
namespace {

constexpr float kRate = float(kSampleRate);
constexpr float kBeat = kMusicBarSeconds / 4;

float midiHz(int note) { return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f); }

// Adds a note from `start` for `length` seconds; it has faded to nothing by its end,
// and a note past the track's end is cut there (it was faded by then).
// `voice()` gives the note's next sample: a minute of music is millions of them,
// so the voices step oscillators and envelopes rather than call sin and exp.
template <typename Voice>
void addNote(std::vector<float>& out, float start, float length, float gain, Voice voice) {
  auto first = static_cast<std::size_t>(std::lround(start * kRate));
  auto count = static_cast<std::size_t>(length * kRate);
  count = std::min(count, out.size() > first ? out.size() - first : 0);
  const float fadeStep = 1.0f / (length * kRate);
  float fade = 1.0f;
  for (std::size_t i = 0; i < count; ++i, fade -= fadeStep) out[first + i] += gain * fade * voice();
}

// A sine stepped by rotation: two multiplies a sample, exact enough for a note's few seconds.
class Phasor {
 public:
  explicit Phasor(float hz, float phase = 0)
      : c_(std::cos(phase)), s_(std::sin(phase)), dc_(std::cos(2 * kPi * double(hz) / kRate)),
        ds_(std::sin(2 * kPi * double(hz) / kRate)) {}
  float next() {
    float out = float(s_);
    double c = c_ * dc_ - s_ * ds_;
    s_ = c_ * ds_ + s_ * dc_;
    c_ = c;
    return out;
  }

 private:
  double c_, s_, dc_, ds_;
};

// Linear rise over `attack` seconds, then a fall by time constant `decay`.
class Envelope {
 public:
  Envelope(float attack, float decay)
      : rise_(1.0f / std::max(attack * kRate, 1.0f)), fall_(std::exp(-1.0f / (decay * kRate))) {}
  float next() {
    float out = level_;
    if (rising_) {
      level_ += rise_;
      if (level_ >= 1) level_ = 1, rising_ = false;
    } else {
      level_ *= fall_;
    }
    return out;
  }

 private:
  float rise_, fall_, level_ = 0;
  bool rising_ = true;
};

// Plucked tone: a few harmonics that die away quickly (tune and arpeggios).
auto pluckVoice(float hz, float decay) {
  return [h1 = Phasor(hz), h2 = Phasor(2 * hz), h3 = Phasor(3 * hz), env = Envelope(0.004f, decay)]() mutable {
    return (h1.next() + 0.4f * h2.next() + 0.2f * h3.next()) * env.next();
  };
}

// Bass: strong second and third harmonics, so small speakers that drop the
// fundamental still carry the line.
auto bassVoice(float hz, float decay) {
  return [h1 = Phasor(hz), h2 = Phasor(2 * hz), h3 = Phasor(3 * hz), h4 = Phasor(4 * hz),
          env = Envelope(0.005f, decay)]() mutable {
    return (0.7f * h1.next() + 0.6f * h2.next() + 0.35f * h3.next() + 0.2f * h4.next()) * env.next();
  };
}

// Soft tone held through a bar: slow swell and release over `length`.
auto padVoice(float hz, float length) {
  return [h1 = Phasor(hz), h2 = Phasor(2 * hz, 0.7f), swell = Phasor(0.5f / length)]() mutable {
    return (h1.next() + 0.3f * h2.next()) * swell.next();
  };
}

// The kick is the same every time: drawn once, replayed.
std::vector<float> kickSamples() {
  std::vector<float> k(static_cast<std::size_t>(kBeat * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < k.size(); ++i) {
    float t = float(i) / kRate;
    phase += 2 * kPi * (55.0f + 110.0f * std::exp(-t / 0.025f)) / kRate;
    k[i] = float(std::sin(phase)) * std::exp(-t / 0.06f);
  }
  return k;
}

struct Style {
  int root;                            // MIDI note of the key's tonic, tune's octave
  std::array<std::array<int, 4>, 4> progressions;  // chords as semitone offsets from the tonic (minor keys)
  float padGain, arpGain, tuneGain, bassGain, kickGain, snareGain, hatGain;
  int bassSteps;                       // bass notes per bar
  bool drums;
};

Style styleOf(MusicTrack track) {
  switch (track) {
    case MusicTrack::Menu:
      // Calm: pads and arpeggios, a slow bass, no drums.
      return {57, {{{0, 8, 3, 10}, {0, 5, 8, 7}, {0, 3, 8, 10}, {5, 8, 0, 7}}},
              0.22f, 0.30f, 0.30f, 0.30f, 0, 0, 0.04f, 2, false};
    case MusicTrack::Level:
      return {57, {{{0, 8, 3, 10}, {0, 0, 8, 10}, {0, 5, 10, 3}, {8, 10, 0, 0}}},
              0.10f, 0.16f, 0.32f, 0.40f, 0.45f, 0.30f, 0.10f, 8, true};
    case MusicTrack::Final:
      // The last level: a half step lower and darker chords, busier drums.
      return {56, {{{0, 1, 0, 7}, {0, 8, 1, 7}, {0, 3, 1, 0}, {8, 7, 1, 7}}},
              0.12f, 0.18f, 0.34f, 0.42f, 0.50f, 0.36f, 0.12f, 8, true};
  }
  return styleOf(MusicTrack::Level);
}

// The notes of a minor chord on `offset`, from the natural minor scale of the key.
std::array<int, 3> chordTones(int tonic, int offset) {
  constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  int degree = 0;
  for (int d = 0; d < 7; ++d)
    if (kMinor[d] == (offset % 12 + 12) % 12) degree = d;
  std::array<int, 3> tones{};
  for (int k = 0; k < 3; ++k) {
    int d = degree + 2 * k;
    tones[k] = tonic + kMinor[d % 7] + 12 * (d / 7);
  }
  // A chord off the scale (the final track's flat second) is taken as major.
  if ((offset % 12 + 12) % 12 == 1) tones = {tonic + 1, tonic + 5, tonic + 8};
  return tones;
}

}  // namespace

int musicTrackFrames() { return static_cast<int>(static_cast<std::size_t>(kMusicBars * kMusicBarSeconds * kRate)); }

Clip synthMusic(MusicTrack track, std::uint64_t seed) {
  const Style style = styleOf(track);
  // A generator of the music's own: drawing from it never moves the game's.
  Random random(seed ^ 0x6D75736963ull);
  NoiseSource noise(seed + 0x51);
  std::vector<float> s(static_cast<std::size_t>(kMusicBars * kMusicBarSeconds * kRate), 0.0f);
  std::vector<float> noiseBuffer(static_cast<std::size_t>(0.2f * kRate));
  const std::vector<float> kick = kickSamples();

  std::array<int, 4> progression = style.progressions[0];
  int lastTune = 2;
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const float barStart = float(bar) * kMusicBarSeconds;
    const int phraseBar = bar % 4;
    // Every four bars a fresh progression; the tune wanders on its own every bar.
    if (phraseBar == 0) progression = style.progressions[std::size_t(random.range(0, 4))];
    const auto chord = chordTones(style.root, progression[std::size_t(phraseBar)]);
    const bool fill = phraseBar == 3 && random.value() < 0.6f;

    for (int tone : chord) addNote(s, barStart, kMusicBarSeconds, style.padGain / 3, padVoice(midiHz(tone - 12), kMusicBarSeconds));

    // Arpeggio: eighths through the chord, up or down, an octave up at times.
    const bool down = random.value() < 0.5f;
    for (int step = 0; step < 8; ++step) {
      int k = down ? 2 - step % 3 : step % 3;
      int octave = random.value() < 0.25f ? 12 : 0;
      addNote(s, barStart + step * kBeat / 2, kBeat / 2, style.arpGain, pluckVoice(midiHz(chord[std::size_t(k)] + octave), 0.08f));
    }

    // Tune: a step-wise walk over the chord's tones, rests drawn in.
    for (int step = 0; step < 4; ++step) {
      if (random.value() < 0.3f) continue;
      lastTune = std::clamp(lastTune + random.range(-1, 2), 0, 5);
      int note = chord[std::size_t(lastTune % 3)] + 12 * (lastTune / 3) + 12;
      float length = random.value() < 0.3f ? kBeat * 2 : kBeat;
      if (step == 3) length = kBeat;
      addNote(s, barStart + step * kBeat, length, style.tuneGain, pluckVoice(midiHz(note), 0.25f));
    }

    // Bass: the chord's root two octaves down, with a fifth or octave now and then.
    const float bassStep = kMusicBarSeconds / float(style.bassSteps);
    for (int step = 0; step < style.bassSteps; ++step) {
      int note = chord[0] - 24;
      float r = random.value();
      if (r < 0.15f) note += 7;
      else if (r < 0.3f) note += 12;
      addNote(s, barStart + step * bassStep, bassStep, style.bassGain, bassVoice(midiHz(note), bassStep * 0.5f));
    }

    if (style.drums) {
      // Noise for the snare and hats, drawn fresh for every bar.
      for (int beat = 0; beat < 4; ++beat) {
        const float beatStart = barStart + beat * kBeat;
        if (beat % 2 == 0 || random.value() < 0.25f) {
          std::size_t i = 0;
          addNote(s, beatStart, kBeat, style.kickGain, [&] { return kick[std::min(i++, kick.size() - 1)]; });
        }
        bool snare = beat % 2 == 1 || (fill && random.value() < 0.7f);
        for (float& v : noiseBuffer) v = noise.next();
        if (snare) {
          OnePoleLowpass body;
          Phasor tone(190.0f);
          Envelope env(0.0005f, 0.06f);
          std::size_t i = 0;
          addNote(s, beatStart, kBeat, style.snareGain, [&] {
            float n = noiseBuffer[std::min(i++, noiseBuffer.size() - 1)];
            return (body.process(n, 3500.0f, kRate) * 1.5f + 0.4f * tone.next()) * env.next();
          });
        }
        for (int half = 0; half < (fill ? 4 : 2); ++half) {
          float at = beatStart + half * kBeat / (fill ? 4 : 2);
          float accent = half == 1 ? 1.0f : 0.6f;
          OnePoleLowpass dull;
          Envelope env(0.0005f, 0.015f);
          std::size_t i = 0;
          addNote(s, at, kBeat / 4, style.hatGain * accent, [&] {
            float n = noiseBuffer[std::min(i++, noiseBuffer.size() - 1)];
            return (n - dull.process(n, 5000.0f, kRate)) * env.next();
          });
        }
      }
    } else {
      // The menu's hats are a soft tick on the off-beats.
      for (int beat = 0; beat < 4; ++beat) {
        if (random.value() < 0.5f) continue;
        addNote(s, barStart + beat * kBeat + kBeat / 2, kBeat / 4, style.hatGain, pluckVoice(3000.0f, 0.01f));
      }
    }
  }
  normalizePeak(s, 0.55f);
  return Clip{std::move(s), kSampleRate};
}

}  // namespace ovr::audio
