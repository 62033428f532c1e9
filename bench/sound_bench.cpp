// The game's sound as a phone's speaker gets it, measured on recordings of
// real headless runs (--audio-out): the menu, level 1 and level 20 with the
// fire held. Each level is recorded three times on the same seed: the mix,
// the music alone (effects volume 0) and the effects alone (music volume 0),
// so the gun and the music can be weighed apart.
//
//   build/bench/sound_bench [path/to/overrun]
//
// Prints, and checks (exit 1 when one fails):
//   shot       share of the shot's energy in 150 Hz..4 kHz >= 50 % (the effects of
//              level 1 with the fire held, and the clip itself), and above 8 kHz
//   music      share of each track's energy below 150 Hz <= 60 %
//   gun        the gun's level within 6 dB of the music's (RMS of 100 ms windows:
//              the median window of the effects while firing, against the music)
//   peaks      no effect's peak more than 6 dB over the gun's (the loudest 10 ms
//              peak of the effects against the median shot peak)
//   repeat     the shortest shift (in whole beats) at which the music repeats, >= 60 s
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "backends/audio/clip_library.h"
#include "backends/audio/spectrum.h"
#include "backends/audio/wav_reader.h"
#include "backends/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;
using ovr::audio::bandEnergyShare;

constexpr int kSeconds = 70;  // past one 64 s track, so a repeat would show

struct Run {
  std::string name, scene;
  int level = 0;  // 0: no --level
  bool fire = false;
  float music = 1, effects = 1;
};

std::vector<float> mono(const ovr::audio::WavData& wav) {
  std::vector<float> out(std::size_t(wav.frameCount()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < wav.channels; ++c) sum += wav.samples[i * std::size_t(wav.channels) + std::size_t(c)];
    out[i] = sum / float(std::max(wav.channels, 1));
  }
  return out;
}

std::vector<float> record(const std::string& overrun, const fs::path& dir, const Run& run) {
  const fs::path store = dir / (run.name + ".db"), wav = dir / (run.name + ".wav"), script = dir / (run.name + ".txt");
  {
    std::string error;
    auto s = ovr::SqliteStore::open(store.string(), &error);
    if (!s) {
      std::fprintf(stderr, "sound_bench: %s: %s\n", store.c_str(), error.c_str());
      std::exit(2);
    }
    s->setFloat("SettingsMusicVolume", run.music);
    s->setFloat("SettingsEffectsVolume", run.effects);
    s->commitLast();
  }
  std::ofstream(script) << (run.fire ? "call buttenFier.fierStar\n" : "") << "wait-seconds " << kSeconds << "\n";
  std::string cmd = "'" + overrun + "' --headless --seed 1 --store '" + store.string() + "' --scene " + run.scene +
                    (run.level ? " --level " + std::to_string(run.level) : "") + " --script '" + script.string() +
                    "' --audio-out '" + wav.string() + "' --log '" + (dir / (run.name + ".log")).string() + "' >/dev/null";
  if (std::system(cmd.c_str()) != 0) {
    std::fprintf(stderr, "sound_bench: the run failed: %s\n", cmd.c_str());
    std::exit(2);
  }
  return mono(ovr::audio::readWav(wav.string()));
}

double db(double ratio) { return 20 * std::log10(std::max(ratio, 1e-9)); }

// RMS or peak of each window of `seconds`.
std::vector<double> windows(const std::vector<float>& s, double seconds, bool peak) {
  std::vector<double> out;
  const auto n = std::size_t(seconds * 44100);
  for (std::size_t at = 0; at + n <= s.size(); at += n) {
    double acc = 0;
    for (std::size_t i = at; i < at + n; ++i)
      acc = peak ? std::max(acc, double(std::fabs(s[i]))) : acc + double(s[i]) * s[i];
    out.push_back(peak ? acc : std::sqrt(acc / double(n)));
  }
  return out;
}

double median(std::vector<double> v) {
  std::erase_if(v, [](double x) { return x < 1e-4; });  // silent windows are not the sound
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double rms(const std::vector<float>& s) {
  double acc = 0;
  for (float x : s) acc += double(x) * x;
  return s.empty() ? 0 : std::sqrt(acc / double(s.size()));
}

// The first shift of whole beats (0.5 s) at which 4 s of music come back
// (RMS difference under 10 % of their level); 0 when none within the recording.
double repeatSeconds(const std::vector<float>& s) {
  const std::size_t window = 4 * 44100, beat = 44100 / 2, from = 44100;  // skip the first second of start-up
  if (s.size() < from + window) return 0;
  double level = 0;
  for (std::size_t i = 0; i < window; ++i) level += double(s[from + i]) * s[from + i];
  level = std::sqrt(level / double(window));
  for (std::size_t shift = beat; from + shift + window <= s.size(); shift += beat) {
    double diff = 0;
    for (std::size_t i = 0; i < window; ++i) {
      double d = double(s[from + i]) - s[from + shift + i];
      diff += d * d;
    }
    if (std::sqrt(diff / double(window)) < 0.1 * level) return double(shift) / 44100;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string overrun = argc > 1 ? argv[1] : OVERRUN_BINARY;
  char pattern[] = "/tmp/sound_bench_XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path dir = pattern;
  const std::vector<Run> runs = {
      {"menu", "Scene", 0, false, 1, 1},
      {"level1", "Scene3", 1, true, 1, 1},     {"level1_music", "Scene3", 1, true, 1, 0},
      {"level1_effects", "Scene3", 1, true, 0, 1}, {"level20", "Scene3", 20, true, 1, 1},
      {"level20_music", "Scene3", 20, true, 1, 0}, {"level20_effects", "Scene3", 20, true, 0, 1}};
  std::vector<std::future<std::vector<float>>> recordings;
  for (const Run& run : runs) recordings.push_back(std::async(std::launch::async, record, overrun, dir, run));
  std::vector<std::vector<float>> rec;
  for (auto& r : recordings) rec.push_back(r.get());
  auto of = [&](const char* name) -> const std::vector<float>& {
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (runs[i].name == name) return rec[i];
    std::abort();
  };

  bool ok = true;
  auto check = [&](bool pass) {
    ok = ok && pass;
    return pass ? "ok" : "FAIL";
  };
  // With the fire held, the effects are the gun's shots above all.
  const auto& effects1 = of("level1_effects");
  double body = bandEnergyShare(effects1, 44100, 150, 4000), hiss = bandEnergyShare(effects1, 44100, 8000, 22050);
  std::printf("effects (level 1, fire held) 150 Hz-4 kHz %5.1f %%   above 8 kHz %4.1f %%   %s\n", 100 * body, 100 * hiss,
              check(body >= 0.5));
  const ovr::audio::ClipLibrary clips;
  const auto& shot = clips.find("shot")->samples;
  double clipBody = bandEnergyShare(shot, 44100, 150, 4000), clipHiss = bandEnergyShare(shot, 44100, 8000, 22050);
  std::printf("shot clip                    150 Hz-4 kHz %5.1f %%   above 8 kHz %4.1f %%   %s\n", 100 * clipBody,
              100 * clipHiss, check(clipBody >= 0.5));

  for (const char* name : {"menu", "level1_music", "level20_music"}) {
    const auto& m = of(name);
    double low = bandEnergyShare(m, 44100, 0, 150);
    double period = repeatSeconds(m);
    std::printf("music %-14s below 150 Hz %5.1f %%  %s   repeats after %s   %s\n", name, 100 * low, check(low <= 0.6),
                period > 0 ? (std::to_string(int(std::lround(period))) + " s").c_str() : ("none in " + std::to_string(kSeconds - 5) + " s").c_str(),
                check(period == 0 || period >= 60));
  }
  for (const char* level : {"level1", "level20"}) {
    const auto& fx = of((std::string(level) + "_effects").c_str());
    const auto& mu = of((std::string(level) + "_music").c_str());
    double gun = median(windows(fx, 0.1, false)), music = rms(mu);
    double shotPeak = median(windows(fx, 0.1, true));
    auto peaks = windows(fx, 0.01, true);
    auto top = std::max_element(peaks.begin(), peaks.end());
    double loudest = peaks.empty() ? 0 : *top;
    double loudestAt = double(top - peaks.begin()) * 0.01;
    double mixPeak = 0;
    std::size_t clipped = 0;
    for (float x : of(level)) {
      mixPeak = std::max(mixPeak, double(std::fabs(x)));
      clipped += std::fabs(x) >= 0.999f;
    }
    std::printf("%-8s gun %6.1f dBFS  music %6.1f dBFS  gun - music %+5.1f dB  %s   loudest effect over the gun %+5.1f dB  %s   mix peak %5.1f dBFS, %zu samples at full scale  (loudest effect at %.2f s)\n",
                level, db(gun), db(music), db(gun / music), check(std::fabs(db(gun / music)) <= 6), db(loudest / shotPeak),
                check(db(loudest / shotPeak) <= 6), db(mixPeak), clipped, loudestAt);
  }
  std::printf("recordings in %s\n", dir.c_str());
  return ok ? 0 : 1;
}
