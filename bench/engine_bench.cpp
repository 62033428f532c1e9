// Per-frame cost of the runtime: component dispatch and spawn/remove churn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/world.h"

namespace ovr {
namespace {

// Does as little as possible per frame, so the measured time is mostly the cost of reaching the
// component.
class Ticker : public Component {
 public:
  int ticks = 0;
  void onFrame() override { ++ticks; }
};

// Overrides no step method, so it adds to a frame only if dispatch visits components that take no
// part in it.
class Idle : public Component {};

// A content folder with an empty scene, made once per run.
std::filesystem::path benchContent() {
  auto dir = std::filesystem::temp_directory_path() / "overrun_bench_content";
  std::filesystem::create_directories(dir / "templates");
  // Each temporary stream closes at the end of its statement, so both files are complete before
  // the catalog gets the folder.
  std::ofstream(dir / "index.json") << R"({"first": "empty", "scenes": ["empty"]})";
  std::ofstream(dir / "empty.json") << R"({"objects": []})";
  return dir;
}

// Members are destroyed in reverse order, so world goes before the registry, store and log it was
// built from. Keep it last.
struct BenchWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  std::unique_ptr<World> world;
  BenchWorld() {
    registry.add<Ticker>("Ticker");
    registry.add<Idle>("Idle");
    world = std::make_unique<World>(registry, store, log, SceneCatalog(benchContent()));
    world->loadSceneNow("empty");
  }
};

void FrameDispatch(benchmark::State& state) {
  BenchWorld b;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Object& o = b.world->createObject("o");
    o.addComponent<Ticker>();
    o.addComponent<Idle>();  // takes part in no step: must cost nothing per frame
  }
  // One untimed frame keeps any first-frame work for the new objects out of the figure.
  b.world->frame(1.0f / 60);
  for (auto _ : state) b.world->frame(1.0f / 60);
  state.counters["components"] = n;
  // Inverted, this is time divided by components and iterations, in seconds: a 50 us frame over
  // 10000 components gives 5e-9, or 5 ns.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SpawnRemoveChurn(benchmark::State& state) {
  BenchWorld b;
  Object& tmpl = b.world->createObject("bullet");
  tmpl.setTag("Bullet");
  tmpl.addComponent<Ticker>();
  Object& child = b.world->createObject("tip", &tmpl);
  (void)child;
  const int perFrame = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A bullet lives a few frames: a steady population of about 4 x perFrame.
    for (int i = 0; i < perFrame; ++i) {
      Object* o = b.world->spawn(tmpl, {0, 0, static_cast<float>(i)}, {});
      // Removal is asked for at once with a delay of four frame lengths, so no list of live
      // bullets is needed here.
      b.world->remove(*o, 4.0f / 60);
    }
    b.world->frame(1.0f / 60);
  }
  state.counters["live_objects"] = static_cast<double>(b.world->objectCount());
}
BENCHMARK(SpawnRemoveChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);

void TagLookup(benchmark::State& state) {
  BenchWorld b;
  // The one Player is created last, so a search in creation order would have to pass 3999 Enemy
  // objects first.
  for (int i = 0; i < 4000; ++i) b.world->createObject("e").setTag(i == 3999 ? "Player" : "Enemy");
  for (auto _ : state) benchmark::DoNotOptimize(b.world->findWithTag("Player"));
}
BENCHMARK(TagLookup);

}  // namespace
}  // namespace ovr

BENCHMARK_MAIN();
