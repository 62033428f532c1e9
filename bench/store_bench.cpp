// What a settings read and a frame's commit cost, next to a plain hash map.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "backends/store/sqlite_store.h"

namespace {

// A store file in a fresh folder, removed when the benchmark ends.
class BenchFile {
 public:
  BenchFile() {
    char pattern[] = "/tmp/ovr-store-bench-XXXXXX";
    folder_ = mkdtemp(pattern) ? pattern : "/tmp";
  }
  ~BenchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string path() const { return folder_ + "/settings.db"; }

 private:
  std::string folder_;
};

// Writes setting.0 to setting.63, each holding its own number, so setting.42 reads 42. Nothing is
// committed here; a caller that wants the values committed does it itself. The plain map may be
// null.
void fillSettings(ovr::SettingsStore& store, std::unordered_map<std::string, float>* plain) {
  for (int i = 0; i < 64; ++i) {
    const std::string key = "setting." + std::to_string(i);
    store.setFloat(key, static_cast<float>(i));
    if (plain) (*plain)[key] = static_cast<float>(i);
  }
}

void BM_PlainMapRead(benchmark::State& state) {
  std::unordered_map<std::string, float> plain;
  // The file is declared before the store in each benchmark: locals are destroyed in reverse
  // order, so the store goes before its folder is removed.
  BenchFile file;
  auto store = ovr::SqliteStore::open(file.path(), nullptr);
  fillSettings(*store, &plain);
  // Built outside the loop, so only the lookup is timed and not the making of a string.
  const std::string key = "setting.42";
  for (auto _ : state) {
    auto it = plain.find(key);
    benchmark::DoNotOptimize(it == plain.end() ? 0.0f : it->second);
  }
}
BENCHMARK(BM_PlainMapRead);

void BM_StoreGetFloat(benchmark::State& state) {
  BenchFile file;
  auto store = ovr::SqliteStore::open(file.path(), nullptr);
  fillSettings(*store, nullptr);
  // Commits the 64 writes first, so the timed reads do not run with them still pending.
  store->commitFrame();
  const std::string key = "setting.42";
  const ovr::SettingsStore& settings = *store;
  for (auto _ : state) benchmark::DoNotOptimize(settings.getFloat(key));
}
BENCHMARK(BM_StoreGetFloat);

void BM_StoreGetFloatMissing(benchmark::State& state) {
  BenchFile file;
  auto store = ovr::SqliteStore::open(file.path(), nullptr);
  fillSettings(*store, nullptr);
  // fillSettings only makes numbered keys, so every read here is a miss.
  const std::string key = "setting.missing";
  const ovr::SettingsStore& settings = *store;
  for (auto _ : state) benchmark::DoNotOptimize(settings.getFloat(key));
}
BENCHMARK(BM_StoreGetFloatMissing);

// Ten writes to existing keys and the end-of-frame commit; arg 1 = FULL.
void BM_FrameOf10WritesAndCommit(benchmark::State& state) {
  BenchFile file;
  const auto durability = state.range(0) ? ovr::SqliteStore::Durability::kSurvivesPowerLoss
                                         : ovr::SqliteStore::Durability::kSurvivesProcessKill;
  ovr::SqliteStore::Options options;
  options.durability = durability;
  auto store = ovr::SqliteStore::open(file.path(), nullptr, nullptr, options);
  fillSettings(*store, nullptr);
  // The keys must exist before timing starts, so that the loop measures updates and not first
  // inserts.
  store->commitFrame();
  std::string keys[10];
  for (int i = 0; i < 10; ++i) keys[i] = "setting." + std::to_string(i);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The values move on each frame: key 3 gets 4 in frame 1 and 5 in frame 2, so no write repeats
    // the value already held.
    for (int i = 0; i < 10; ++i) store->setInt(keys[i], frame + i);
    if (!store->commitFrame()) state.SkipWithError(store->lastError().c_str());
  }
  // The label is plain text chosen from the same argument as the durability above; keep the two in
  // step.
  state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_FrameOf10WritesAndCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Nothing is written after opening, so this is the price of a frame that changes no setting.
void BM_EmptyFrameCommit(benchmark::State& state) {
  BenchFile file;
  auto store = ovr::SqliteStore::open(file.path(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(store->commitFrame());
}
BENCHMARK(BM_EmptyFrameCommit);

}  // namespace

BENCHMARK_MAIN();
