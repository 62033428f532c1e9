// One frame of the physical world: a fixed step of physics plus one ray per
// sphere, with N kinematic spheres each moved one unit per step (wrapping in a
// 100 x 100 m area) among 200 navigation agents walking a 100 x 100 m mesh.
// Once through the engine (World with the physics and navigation systems,
// components that move and cast), once on a bare Bullet world doing the same
// work with no engine layer. Both sides stand on the same box ground and cast
// their rays after moving the spheres and before the step. The crowd of the
// second side is our own navigation wrapper (nav::NavCrowd over Detour), not
// bare Detour: the ratio measures the engine layer over Bullet and over that
// wrapper. Prints both and the ratio engine / (bare Bullet + our crowd).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/navigation/nav_crowd.h"
#include "backends/navigation/nav_mesh_builder.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_system.h"
#include "engine/navigation/navigation_registry.h"
#include "engine/world.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "bench/bare_bullet_world.h"
#include "bench/ratio_reporter.h"
#include "bench/sphere_tracks.h"

namespace {

using namespace ovr;
using namespace ovr::bench;

constexpr int kAgents = 200;
constexpr float kStep = 0.02f;

// Agents walk back and forth between two points of their own.
struct Errand {
  Vec3 a, b;
};
std::vector<Errand> makeErrands() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(5, kArea - 5);
  std::vector<Errand> e(kAgents);
  for (Errand& x : e) x = {{pos(rng), 0, pos(rng)}, {pos(rng), 0, pos(rng)}};
  return e;
}

// --- Through the engine -----------------------------------------------------

class Sphere final : public Component {
 public:
  Track track{};
  int hits = 0;
  void onPhysicsStep() override {
    track.advance();
    transform().setPosition({track.x, kRadius, track.z});
    RaycastHit hit;
    hits += raycast(engine(), {track.x, 3, track.z}, {0, -1, 0}, 10, kAllLayers, hit);
  }
};

class Walker final : public Component {
 public:
  Errand errand{};
  bool toB = true;
  NavAgent* agent = nullptr;
  void onFrame() override {
    if (!agent->hasArrived()) return;
    toB = !toB;
    agent->setDestination(toB ? errand.b : errand.a);
  }
};

struct EngineWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  PhysicsSystem physics{log};
  NavigationSystem navigation{log};
  std::unique_ptr<World> world;

  explicit EngineWorld(int spheres) {
    registerPhysicsComponents(registry);
    registerNavigation(registry);
    registry.add<Sphere>("Sphere");
    registry.add<Walker>("Walker");
    world = std::make_unique<World>(registry, store, log, SceneCatalog());
    world->addSystem(navigation);
    world->addSystem(physics);
    world->provideService<PhysicsQueries>(physics);
    Object& ground = world->createObject("Ground");
    // The bare side's box: 1 m thick, its top at y = 0.
    ground.transform().setPosition({kArea / 2, -0.5f, kArea / 2});
    ground.addComponent<BoxCollider>()->size = {kArea, 1, kArea};
    for (const Track& t : makeTracks(spheres)) {
      Object& o = world->createObject("Sphere");
      o.transform().setPosition({t.x, kRadius, t.z});
      o.addComponent<SphereCollider>()->radius = kRadius;
      o.addComponent<Rigidbody>()->isKinematic = true;
      o.addComponent<Sphere>()->track = t;
    }
    for (const Errand& e : makeErrands()) {
      Object& o = world->createObject("Agent");
      o.transform().setPosition(e.a);
      auto* agent = o.addComponent<NavAgent>();
      agent->radius = 0.4f;
      auto* walker = o.addComponent<Walker>();
      walker->errand = e;
      walker->agent = agent;
    }
    world->frame(kStep);  // agents join the mesh
    world->forEachComponent([](Component& c) {
      if (auto* w = dynamic_cast<Walker*>(&c)) w->agent->setDestination(w->errand.b);
      return true;
    });
  }
};

void Engine(benchmark::State& state) {
  EngineWorld w(int(state.range(0)));
  for (int i = 0; i < 5; ++i) w.world->frame(kStep);
  for (auto _ : state) w.world->frame(kStep);
}

// --- Bare Bullet and our crowd wrapper, no engine layer ----------------------

void BareBulletOurCrowd(benchmark::State& state) {
  const int n = int(state.range(0));
  BareBulletWorld bare;
  btDiscreteDynamicsWorld& world = bare.world;
  btBoxShape groundShape(btVector3(kArea / 2, 0.5f, kArea / 2));
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
  ground.getWorldTransform().setOrigin(btVector3(kArea / 2, -0.5f, kArea / 2));
  // All-to-all groups: Bullet's defaults would skip the kinematic pairs the engine reports.
  world.addRigidBody(&ground, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  std::vector<Track> tracks = makeTracks(n);
  btSphereShape sphereShape(kRadius);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (const Track& t : tracks) {
    auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &sphereShape));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setActivationState(DISABLE_DEACTIVATION);
    b->getWorldTransform().setOrigin(btVector3(t.x, kRadius, t.z));
    world.addRigidBody(b.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    bodies.push_back(std::move(b));
  }

  nav::WalkableGeometry geometry;
  nav::appendGround(geometry, {kArea / 2, 0, kArea / 2}, kArea, kArea);
  nav::NavMeshResult mesh = nav::buildNavMesh(geometry);
  nav::NavCrowd crowd(*mesh.mesh);
  std::vector<Errand> errands = makeErrands();
  std::vector<nav::AgentHandle> agents;
  std::vector<bool> toB(errands.size(), true);
  for (const Errand& e : errands) {
    nav::AgentSettings s;
    s.radius = 0.4f;
    s.height = 2.0f;
    s.stoppingDistance = 0;
    agents.push_back(crowd.addAgent(e.a, s));
    crowd.setDestination(agents.back(), e.b);
  }

  int hits = 0;
  auto frame = [&] {
    crowd.update(kStep);
    for (size_t i = 0; i < tracks.size(); ++i) {
      tracks[i].advance();
      bodies[i]->getWorldTransform().setOrigin(btVector3(tracks[i].x, kRadius, tracks[i].z));
    }
    // As the engine's spheres do in their physics step: cast, then the world steps.
    for (const Track& t : tracks) {
      btVector3 from(t.x, 3, t.z), to(t.x, -7, t.z);
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      world.rayTest(from, to, ray);
      hits += ray.hasHit();
    }
    world.stepSimulation(kStep, 0, kStep);
    for (size_t i = 0; i < agents.size(); ++i)
      if (crowd.status(agents[i]) == nav::AgentStatus::Arrived) {
        toB[i] = !toB[i];
        crowd.setDestination(agents[i], toB[i] ? errands[i].b : errands[i].a);
      }
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(hits);
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
}

BENCHMARK(Engine)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBulletOurCrowd)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%8s %8s %16s %24s %8s %14s\n", "spheres", "agents", "engine us/frame",
              "bare+our crowd us/frame", "ratio", "engine us/sphere");
  for (const auto& [n, byName] : reporter.times) {
    if (!byName.count("Engine") || !byName.count("BareBulletOurCrowd")) continue;
    const double ours = byName.at("Engine"), bare = byName.at("BareBulletOurCrowd");
    std::printf("%8d %8d %16.1f %24.1f %8.3f %14.3f\n", n, kAgents, ours, bare, ours / bare, ours / n);
  }
  benchmark::Shutdown();
  return 0;
}
