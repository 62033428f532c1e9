// Navigation costs on a 100 x 100 m level with 25 crates: baking the mesh,
// and one crowd update of 200 agents chasing a target that circles the level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "backends/navigation/nav_crowd.h"
#include "backends/navigation/nav_mesh_builder.h"

namespace {

using namespace ovr;
using namespace ovr::nav;

constexpr float kStep = 0.0167f;
constexpr int kAgents = 200;
// Chasers re-plan a few times a second, not every frame.
constexpr int kFramesPerReplan = 15;

WalkableGeometry level() {
  WalkableGeometry g;
  appendGround(g, {0, 0, 0}, 100, 100);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      Vec3 c{-40.0f + 20.0f * float(i), 0, -40.0f + 20.0f * float(j)};
      appendBox(g, c + Vec3{-2, 0, -2}, c + Vec3{2, 2, 2});
    }
  return g;
}

Vec3 targetAt(int frame) {
  float angle = float(frame) * kStep * 0.05f;
  return {30 * std::cos(angle), 0, 30 * std::sin(angle)};
}

void BM_BuildNavMesh(benchmark::State& state) {
  WalkableGeometry g = level();
  int polys = 0;
  for (auto _ : state) {
    NavMeshResult r = buildNavMesh(g);
    if (!r.ok()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    polys = r.mesh->polygonCount();
    benchmark::DoNotOptimize(r.mesh);
  }
  state.counters["polygons"] = polys;
}
BENCHMARK(BM_BuildNavMesh)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate(benchmark::State& state) {
  NavMeshResult r = buildNavMesh(level());
  if (!r.ok()) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  NavCrowd crowd(*r.mesh);
  AgentSettings settings;
  settings.avoidance = static_cast<Avoidance>(state.range(0));
  settings.stoppingDistance = 1.0f;
  std::vector<AgentHandle> agents;
  for (int i = 0; i < kAgents; ++i) {
    // Rows along the level's edge, like a horde coming in.
    Vec3 p{-45.0f + 4.5f * float(i % 20), 0, -48.0f + 1.2f * float(i / 20)};
    agents.push_back(crowd.addAgent(p, settings));
  }
  int frame = 0;
  auto step = [&] {
    if (frame % kFramesPerReplan == 0)
      for (AgentHandle a : agents) crowd.setDestination(a, targetAt(frame));
    crowd.update(kStep);
    ++frame;
  };
  for (int i = 0; i < 120; ++i) step();  // let every path get planned
  for (auto _ : state) step();
  int moving = 0;
  for (AgentHandle a : agents) moving += crowd.velocity(a).length() > 0.1f ? 1 : 0;
  state.counters["agents"] = crowd.agentCount();
  state.counters["moving"] = moving;
}
BENCHMARK(BM_CrowdUpdate)
    ->ArgName("avoidance")
    ->Arg(int(Avoidance::None))
    ->Arg(int(Avoidance::Low))
    ->Arg(int(Avoidance::Medium))
    ->Arg(int(Avoidance::High))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
