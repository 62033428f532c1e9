// Figures for the audio backend: the cost of one mix block as voices grow,
// and of synthesising the built-in clips at start.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "backends/audio/clip_library.h"
#include "backends/audio/mixer.h"

namespace ovr::audio {
namespace {

void BM_MixBlock(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  constexpr int kFrames = 1024;
  ClipLibrary lib;
  MixerConfig config;
  config.maxOneShotVoices = voices;
  Mixer mixer(config);
  SourceId engine = mixer.createSource();
  mixer.setClip(engine, lib.find("engine"));
  mixer.setLoop(engine, true);
  std::vector<float> out(2 * kFrames);
  auto refill = [&] {
    mixer.play(engine);
    for (int i = 0; i < voices; ++i) {
      SourceId s = mixer.createSource();
      mixer.setPosition(s, {float(i % 7) - 3, 0, float(i)});
      mixer.playOnce(s, lib.find("explosion"));
      mixer.destroySource(s);
    }
  };
  refill();
  for (auto _ : state) {
    mixer.mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    if (mixer.activeVoiceCount() < voices) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
  }
  // Above 1 the mixer keeps up with real time on one core.
  state.counters["realtime_x"] =
      benchmark::Counter(double(kFrames) / kSampleRate * double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    ClipLibrary lib;
    benchmark::DoNotOptimize(lib.find("shot").get());
  }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

// A minute of music, composed when a scene first asks for its track.
void BM_ComposeMusicTrack(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto lib = std::make_unique<ClipLibrary>();
    lib->setMusicSeed(++seed);
    state.ResumeTiming();
    benchmark::DoNotOptimize(lib->find("music_level").get());
    state.PauseTiming();
    lib.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComposeMusicTrack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovr::audio

BENCHMARK_MAIN();
