// An aircraft of 12 wings (4 of them on control surfaces) and an engine, one
// physics step per iteration for 10,000 steps: once as the game runs it (the
// world's frame with the flight components and the physics system), once on a
// bare Bullet body to which the same wing, surface and thrust arithmetic
// applies the same forces. /0 is the same body with no flight components, so
// (/12 - /0) / 12 is what one wing adds to a step. Prints the ratio ours / bare
// and the heap allocations the measured steps made.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/game_registry.h"
#include "backends/store/memory_store.h"
#include "bench/ratio_reporter.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_system.h"
#include "engine/world.h"
#include "flight/WingCurves.h"
#include "platform/registry.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the process, so the steps can show they make none.
void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match;
// the compiler cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace ovr;

constexpr int kSteps = 10000;
constexpr float kStep = 0.02f;
long allocationsInSteps = -1;

void Ours(benchmark::State& state) {
  Registry registry;
  registerGame(registry);
  MemoryStore store;
  MemoryLog log{false};
  PhysicsSystem physics{log};
  SceneCatalog catalog(GAME_CONTENT_DIR);
  catalog.addScene("wings0", FLIGHT_BENCH_DIR "/wings0.json");
  catalog.addScene("wings12", FLIGHT_BENCH_DIR "/wings12.json");
  World world(registry, store, log, std::move(catalog));
  world.addSystem(physics);
  world.provideService<PhysicsQueries>(physics);
  world.loadSceneNow(state.range(0) == 12 ? "wings12" : "wings0");
  world.frame(kStep);
  world.find("Plane")->getComponent<Rigidbody>()->setVelocity({0, 0, 60});
  for (int i = 0; i < 10; ++i) world.frame(kStep);
  const long before = allocations.load();
  for (auto _ : state) world.frame(kStep);
  if (state.range(0) == 12) allocationsInSteps = allocations.load() - before;
}

struct BareWing {
  btVector3 position;  // local to the body
  btQuaternion rest;   // local rotation
  btVector3 dims;
  bool surface;
  float angle = 0;
};

void Bare(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, 0, 0));
  btBoxShape shape(btVector3(6, 0.25f, 3.75f));
  btVector3 inertia;
  shape.calculateLocalInertia(1000, inertia);
  btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1000, nullptr, &shape, inertia));
  body.getWorldTransform().setOrigin(btVector3(0, 500, 0));
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setDamping(0, 0.05f);
  world.addRigidBody(&body);
  body.setLinearVelocity(btVector3(0, 0, 60));

  // The aircraft of wings12.json with the same arithmetic per wing, surface and
  // engine, written straight against Bullet: what the runtime adds is the difference.
  auto pitch = [](float deg) { return btQuaternion(btVector3(1, 0, 0), deg * kDegToRad); };
  auto roll = [](float deg) { return btQuaternion(btVector3(0, 0, 1), deg * kDegToRad); };
  std::vector<BareWing> wings;
  if (state.range(0) == 12) {
    for (int i = 0; i < 8; ++i)
      wings.push_back({btVector3((i % 4 - 1.5f) * 3, 0.2f * (i / 4), -(i / 4) * 1.5f), pitch(-2), btVector3(3, 1.5f, 0), false});
    wings.push_back({btVector3(-6, 0.2f, -1.5f), btQuaternion::getIdentity(), btVector3(2, 0.6f, 0), true});
    wings.push_back({btVector3(6, 0.2f, -1.5f), btQuaternion::getIdentity(), btVector3(2, 0.6f, 0), true});
    wings.push_back({btVector3(0, 0.3f, -4.3f), pitch(2), btVector3(4, 1.5f, 0), true});
    wings.push_back({btVector3(0, 1.3f, -4.3f), roll(90), btVector3(1.6f, 1.2f, 0), true});
  }
  const flight::WingCurves curves;
  auto step = [&] {
    const btTransform& t = body.getWorldTransform();
    const btVector3 velocity = body.getLinearVelocity();
    for (BareWing& w : wings) {
      btQuaternion local = w.rest;
      if (w.surface) {
        w.angle = moveTowards(w.angle, 0, 90 * kStep);
        local = w.rest * btQuaternion(btVector3(1, 0, 0), w.angle * kDegToRad);
      }
      const btQuaternion rotation = t.getRotation() * local;
      const btVector3 at = t * w.position;
      const btVector3 rel = at - body.getCenterOfMassPosition();
      btVector3 air = quatRotate(rotation.inverse(), body.getVelocityInLocalPoint(rel));
      air.setX(0);
      const float aoa = btDegrees(air.angle(btVector3(0, 0, 1)));
      const float area = w.dims.x() * w.dims.y();
      float lift = air.length2() * curves.GetLiftAtAaoA(aoa) * area;
      const float drag = air.length2() * curves.GetDragAtAaoA(aoa) * area;
      lift = -lift * (air.y() >= 0 ? 1.0f : -1.0f);
      const btVector3 right = quatRotate(rotation, btVector3(1, 0, 0));
      body.applyForce(velocity.cross(right).normalized() * lift, rel);
      body.applyForce(-velocity.normalized() * drag, rel);
    }
    if (!wings.empty()) body.applyCentralForce(quatRotate(t.getRotation(), btVector3(0, 0, 3000)));
    world.stepSimulation(kStep, 0, kStep);
  };
  for (int i = 0; i < 10; ++i) step();
  for (auto _ : state) step();
  benchmark::DoNotOptimize(body.getLinearVelocity());
}

BENCHMARK(Ours)->Arg(0)->Arg(12)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare)->Arg(0)->Arg(12)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.times;
  if (t.count(0) && t.count(12) && t.at(12).count("Ours") && t.at(12).count("Bare")) {
    const double ours = t.at(12).at("Ours"), bare = t.at(12).at("Bare");
    // Times are in the benchmarks' unit, microseconds.
    std::printf("12 wings, 4 surfaces, 10000 steps: ours %.2f us/step, bare Bullet %.2f us/step, ratio %.2f\n", ours,
                bare, ours / bare);
    std::printf("one wing adds: ours %.3f us/step, bare Bullet %.3f us/step\n", (ours - t.at(0).at("Ours")) / 12,
                (bare - t.at(0).at("Bare")) / 12);
  }
  if (allocationsInSteps >= 0) std::printf("heap allocations in the 10000 measured steps: %ld\n", allocationsInSteps);
  benchmark::Shutdown();
  return 0;
}
