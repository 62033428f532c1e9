// A frame of the real game: level 1 of the level scene with the fire button
// held, once the bullets' population has settled (four a frame, four seconds
// each) and the zombies are coming. Everything but drawing runs, the store's
// commit of the frame's writes included, as in the game's own loop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_host.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

void LevelFrameWithFireHeld(benchmark::State& state) {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.store = (std::filesystem::temp_directory_path() / "overrun_level_bench.db").string();
  std::filesystem::remove(options.store);
  GameHost host(options);
  host.loadFirstScene();
  host.world().log().line("bench: level 1, fire held");
  buttenFier::FireButten = true;
  // Four seconds of fire fill the sky with bullets before measuring.
  for (int i = 0; i < 4 * 60 + 30; ++i) {
    host.world().frame(1.0f / 60);
    host.store().commitFrame();
    host.world().inputState().beginFrame();
  }
  for (auto _ : state) {
    host.world().frame(1.0f / 60);
    host.store().commitFrame();
    host.world().inputState().beginFrame();
  }
  std::vector<Object*> bullets;
  host.world().findAllWithTag("Bullet", bullets);
  state.counters["live_bullets"] = static_cast<double>(bullets.size());
  state.counters["objects"] = static_cast<double>(host.world().objectCount());
  buttenFier::FireButten = false;
}
BENCHMARK(LevelFrameWithFireHeld)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace ovr

BENCHMARK_MAIN();
