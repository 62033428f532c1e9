// Frames of the real game, without drawing (the store's commit of each
// frame's writes included, as in the game's own loop):
// - level 1 with the fire button held, once the bullets' population has
//   settled (four a frame, four seconds each), beside the bare-Bullet floor of
//   the same work: as many kinematic boxes at the live bullets' poses, each
//   moved one unit a frame, one ray of unlimited length per box along its right
//   axis, one world step, with the pairs filtered as the game filters them
//   (no bullet tests another bullet);
// - the level with N bullets alive (from guns stacked above the player) and
//   with N zombies walking, for the growth of the cost with N;
// - the heap allocations of a steady frame in each.
// Prints the ratio to the floor, the growth exponents and the allocations.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/game_host.h"
#include "backends/physics/bullet_heap.h"
#include "bench/heap_counter.h"
#include "bench/ratio_reporter.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

using bench::HeapCount;

constexpr float kFrame = 1.0f / 60;
// A bullet lives 4 seconds: 240 frames at 60 frames per second.
constexpr int kBulletLifeFrames = 240;

struct BulletPose {
  Vec3 position, forward, right;
};
std::vector<BulletPose> gLiveBullets;  // taken from the level, for the floor
std::map<std::string, long long> gAllocations;

AppOptions levelOptions() {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  // OVERRUN_SWEEP_BULLETS=1 plays as --sweep-bullets does.
  // OVERRUN_SWEEP_BULLETS=0 keeps the bullets in the broadphase, as --no-sweep-bullets does.
  if (const char* sweep = std::getenv("OVERRUN_SWEEP_BULLETS")) options.sweepBullets = std::string_view(sweep) != "0";
  // A folder of its own per run, so two runs at once (a before and an after) share no store.
  std::string folder = (std::filesystem::temp_directory_path() / "overrun_level_bench.XXXXXX").string();
  if (!mkdtemp(folder.data())) folder = std::filesystem::temp_directory_path().string();
  options.store = folder + "/store.db";
  options.log = folder + "/game.log";
  return options;
}

void frame(GameHost& host) {
  host.world().frame(kFrame);
  host.store().commitFrame();
  host.world().inputState().beginFrame();
}

long long allocationsOfOneFrame(GameHost& host, const std::function<void()>& before = {}) {
  HeapCount count;
  if (before) before();
  frame(host);
  return count.allocations();
}

void LevelFrameWithFireHeld(benchmark::State& state) {
  AppOptions options = levelOptions();
  GameHost host(options);
  host.loadFirstScene();
  buttenFier::FireButten = true;
  // Four seconds of fire fill the sky with bullets before measuring.
  for (int i = 0; i < kBulletLifeFrames + 30; ++i) frame(host);
  for (auto _ : state) frame(host);
  gAllocations["level 1, fire held"] = allocationsOfOneFrame(host);
  std::vector<Object*> bullets;
  host.world().findAllWithTag("Bullet", bullets);
  gLiveBullets.clear();
  for (Object* b : bullets)
    gLiveBullets.push_back({b->transform().position(), b->transform().forward(), b->transform().right()});
  state.counters["live_bullets"] = static_cast<double>(bullets.size());
  buttenFier::FireButten = false;
}
BENCHMARK(LevelFrameWithFireHeld)->Unit(benchmark::kMillisecond)->Iterations(600);

// The floor: what bare Bullet costs for the bullets alone, done the plain way.
void BareBulletFloor(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  btBoxShape box(btVector3(0.1f, 0.1f, 1.0f));
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btTransform> start;
  for (const BulletPose& p : gLiveBullets) {
    auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &box));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setActivationState(DISABLE_DEACTIVATION);
    const btVector3 f(p.forward.x, p.forward.y, p.forward.z), r(p.right.x, p.right.y, p.right.z);
    const btVector3 u = f.cross(r);
    btTransform t(btMatrix3x3(r.x(), u.x(), f.x(), r.y(), u.y(), f.y(), r.z(), u.z(), f.z()),
                  btVector3(p.position.x, p.position.y, p.position.z));
    b->setWorldTransform(t);
    start.push_back(t);
    // Filtered as the game filters them: a bullet never tests another bullet.
    world.addRigidBody(b.get(), btBroadphaseProxy::KinematicFilter,
                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::KinematicFilter);
    bodies.push_back(std::move(b));
  }
  int hits = 0, age = 0;
  auto step = [&] {
    // A box that has flown its four seconds starts again where it began, like a new bullet.
    const bool restart = ++age % kBulletLifeFrames == 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
      btTransform& t = bodies[i]->getWorldTransform();
      if (restart) t = start[i];
      else t.setOrigin(t.getOrigin() + t.getBasis().getColumn(2));
    }
    world.stepSimulation(kFrame, 0, kFrame);
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    const btScalar reach = (hi - lo).length() + 1;
    for (auto& b : bodies) {
      const btTransform& t = b->getWorldTransform();
      const btVector3 from = t.getOrigin(), to = from + t.getBasis().getColumn(0) * reach;
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      world.rayTest(from, to, ray);
      hits += ray.hasHit();
    }
  };
  for (int i = 0; i < 30; ++i) step();
  for (auto _ : state) step();
  benchmark::DoNotOptimize(hits);
  for (auto& b : bodies) world.removeRigidBody(b.get());
  state.counters["boxes"] = static_cast<double>(bodies.size());
}
BENCHMARK(BareBulletFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

// N bullets alive: guns like the player's (two muzzles 0.6 apart, two shots
// each a frame) stacked 3 m apart above the player, N / 240 shots a frame in all.
void LevelWithBullets(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AppOptions options = levelOptions();
  GameHost host(options);
  host.loadFirstScene();
  Object* bullet = host.world().templateObject("bullet");
  const int perFrame = std::max(1, n / kBulletLifeFrames);
  auto fire = [&] {
    for (int i = 0; i < perFrame; ++i) {
      const float x = (i / 2) % 2 == 0 ? -0.3f : 0.3f, y = 1.5f + 3.0f * float(i / 4);
      host.world().spawn(*bullet, {x, y, -11}, Quat{});
    }
  };
  for (int i = 0; i < kBulletLifeFrames + 30; ++i) {
    fire();
    frame(host);
  }
  for (auto _ : state) {
    fire();
    frame(host);
  }
  gAllocations["level 1, " + std::to_string(n) + " bullets"] = allocationsOfOneFrame(host, fire);
  std::vector<Object*> live;
  host.world().findAllWithTag("Bullet", live);
  state.counters["live_bullets"] = static_cast<double>(live.size());
}
BENCHMARK(LevelWithBullets)->Arg(240)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(200);

// N zombies walking at the player from the level's ground in front of it.
void LevelWithZombies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AppOptions options = levelOptions();
  GameHost host(options);
  host.loadFirstScene();
  Object* zombie = host.world().templateObject("zombie");
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-25, 25), z(4, 28);
  for (int i = 0; i < n; ++i) host.world().spawn(*zombie, {x(rng), 0.1f, z(rng)}, Quat::euler(0, 180, 0));
  for (int i = 0; i < 30; ++i) frame(host);
  for (auto _ : state) frame(host);
  gAllocations["level 1, " + std::to_string(n) + " zombies"] = allocationsOfOneFrame(host);
  std::vector<Object*> live;
  host.world().findAllWithTag("Enemy", live);
  state.counters["zombies"] = static_cast<double>(live.size());
}
BENCHMARK(LevelWithZombies)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(120);

double exponent(const std::map<int, std::map<std::string, double>>& times, const std::string& name, int a, int b) {
  if (!times.count(a) || !times.count(b) || !times.at(a).count(name) || !times.at(b).count(name)) return NAN;
  return std::log(times.at(b).at(name) / times.at(a).at(name)) / std::log(double(b) / double(a));
}

}  // namespace
}  // namespace ovr

int main(int argc, char** argv) {
  ovr::physics::usePooledBulletHeap();
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& plain = reporter.plain;
  if (plain.count("LevelFrameWithFireHeld") && plain.count("BareBulletFloor"))
    std::printf("\nlevel frame, fire held: %.3f ms; bare-Bullet floor of its %zu bullets: %.3f ms; ratio %.3f\n",
                plain.at("LevelFrameWithFireHeld"), ovr::gLiveBullets.size(), plain.at("BareBulletFloor"),
                plain.at("LevelFrameWithFireHeld") / plain.at("BareBulletFloor"));
  std::printf("growth exponent, 240 -> 4000 bullets: %.3f\n",
              ovr::exponent(reporter.times, "LevelWithBullets", 240, 4000));
  std::printf("growth exponent, 100 -> 1000 zombies: %.3f\n",
              ovr::exponent(reporter.times, "LevelWithZombies", 100, 1000));
  std::printf("heap allocations of one steady frame:\n");
  for (const auto& [what, count] : ovr::gAllocations) std::printf("  %-28s %lld\n", what.c_str(), count);
  benchmark::Shutdown();
  return 0;
}
