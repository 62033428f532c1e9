// The cost a frame of armed soldiers (agent, rig, two rays and their impacts
// each) and of humanoid rigs posed alone, at several counts, with the cost per
// soldier and per rig worked out from the growth between counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ratio_reporter.h"
#include "enemies/shootEnemy.h"
#include "platform/animation.h"
#include "platform/navigation.h"
#include "tests/support/game_world.h"

namespace ovr {
namespace {

// A floor, the main camera, the player the soldiers fire at, and the level's enemy health.
std::filesystem::path arenaContent() {
  auto dir = std::filesystem::temp_directory_path() / "overrun_on_foot_bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "arena.json") << R"({"objects": [
    {"name": "Setup", "components": {"haethEnemeyLevel": {"heathEnemy": 30}}},
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 30, -30], "rotation": [45, 0, 0]},
     "components": {"Camera": {}}},
    {"name": "Floor", "components": {"MeshCollider": {"shape": "ground", "size": [300, 1, 300]}}},
    {"name": "Player", "tag": "Player", "components": {"CapsuleCollider": {"radius": 0.5, "height": 2, "center": [0, 1, 0]},
                                                       "Rigidbody": {"isKinematic": true, "useGravity": false}}}]})";
  return dir;
}

void frame(test::GameWorld& w) {
  w.world->frame(1.0f / 60);
  w.world->inputState().beginFrame();
}

// `wounding`: the first impact of each pair carries its collider tagged "BulletEnemy";
// without it both are sparks, which shows the soldiers' own cost apart from the physics
// of their impacts (a collider made and removed for each soldier every frame).
void soldiersFiring(benchmark::State& state, bool wounding) {
  test::GameWorld w(arenaContent(), "arena");
  const int n = static_cast<int>(state.range(0));
  Object* tmpl = w.world->templateObject("soldier");
  // A ring round the player, three units between neighbours whatever the count, so
  // no soldier's rays cross the others and the crowd keeps its density.
  const float radius = std::max(10.0f, 3.0f * static_cast<float>(n) / (2 * kPi));
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const Vec3 at{radius * std::sin(a), 0, radius * std::cos(a)};
    Object* s = w.world->spawn(*tmpl, at, Quat::lookRotation(-at, Vec3::up()));
    // All in range from the start: every soldier turns, writes the switch and its gun casts both rays.
    s->getComponent<NavAgent>()->stoppingDistance = 1000;
    auto* gun = s->getComponent<shootEnemy>();
    gun->BulletDistens = 100;
    if (!wounding) gun->BulletHole[0] = w.world->templateObject("soldier_spark");
  }
  for (int i = 0; i < 60; ++i) frame(w);
  for (auto _ : state) frame(w);
  state.counters["soldiers"] = n;
  state.counters["objects"] = static_cast<double>(w.world->objectCount());
}
void SoldiersFiring(benchmark::State& state) { soldiersFiring(state, true); }
void SoldiersFiringSparksOnly(benchmark::State& state) { soldiersFiring(state, false); }
BENCHMARK(SoldiersFiring)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoldiersFiringSparksOnly)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A bare rig: the joints the rig poses and nothing drawn, running with the attack on top.
void addRig(test::GameWorld& w, float x) {
  Engine& e = *w.world;
  Object& root = e.createObject("Rig");
  root.transform().setPosition({x, 0, 0});
  Object& hips = e.createObject("Hips", &root);
  Object& spine = e.createObject("Spine", &hips);
  e.createObject("Head", &spine);
  for (const char* side : {"Left", "Right"}) {
    Object& arm = e.createObject(std::string(side) + "Arm", &spine);
    e.createObject(std::string(side) + "Forearm", &arm);
    Object& leg = e.createObject(std::string(side) + "Leg", &hips);
    e.createObject(std::string(side) + "Shin", &leg);
  }
  auto* rig = root.addComponent<HumanoidRig>();
  rig->setBool("run", true);
  rig->setBool("Fier", true);
}

void RigsPosed(benchmark::State& state) {
  test::GameWorld w(arenaContent(), "arena");
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) addRig(w, static_cast<float>(i));
  for (int i = 0; i < 30; ++i) frame(w);
  for (auto _ : state) frame(w);
  state.counters["rigs"] = n;
}
BENCHMARK(RigsPosed)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The growth from the smallest count to the others: per unit, and how far from linear.
void printGrowth(const bench::RatioReporter& r, const char* name, const char* unit, int a, int b, int c) {
  auto t = [&](int n) { return r.times.at(n).at(name); };
  if (!r.times.count(a) || !r.times.count(b) || !r.times.count(c) || !r.times.at(a).count(name)) return;
  const double first = (t(b) - t(a)) / (b - a), second = (t(c) - t(b)) / (c - b);
  std::printf("%s: %.2f us per %s from %d to %d, %.2f us from %d to %d (ratio %.2f; 1.00 is linear)\n", name, first,
              unit, a, b, second, b, c, second / first);
}

}  // namespace
}  // namespace ovr

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ovr::printGrowth(reporter, "SoldiersFiring", "soldier", 25, 50, 100);
  ovr::printGrowth(reporter, "SoldiersFiringSparksOnly", "soldier", 25, 50, 100);
  ovr::printGrowth(reporter, "RigsPosed", "rig", 50, 100, 200);
  benchmark::Shutdown();
  return 0;
}
