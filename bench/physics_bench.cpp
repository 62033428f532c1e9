// One fixed step plus one ray per collider, with N kinematic spheres each moved
// one unit per step (wrapping in a 100 x 100 area) over a static ground: once
// through PhysicsWorld, once on a bare Bullet world doing the same work (the
// same pairs tested, kinematic ones included, and the touching pairs read back).
// Prints both and the ratio ours / bare.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/physics/physics_world.h"
#include "bench/bare_bullet_world.h"
#include "bench/ratio_reporter.h"
#include "bench/sphere_tracks.h"

namespace {

using namespace ovr;
using namespace ovr::physics;
using namespace ovr::bench;

// Each iteration is one whole frame. The ground, spheres, tracks and rays match those of Bare
// number for number, so a change to one side must be made on the other too or the ratio stops
// comparing like with like.
void Ours(benchmark::State& state) {
  const int n = int(state.range(0));
  PhysicsWorld world;
  ColliderDesc ground;
  ground.shape = ShapeDesc::box({kArea, 0.5f, kArea});
  ground.pose.position = {kArea / 2, -0.5f, kArea / 2};
  world.createCollider(ground);
  std::vector<Track> movers = makeTracks(n);
  std::vector<ColliderId> ids;
  for (const Track& m : movers) {
    ColliderDesc d;
    d.shape = ShapeDesc::sphere(kRadius);
    d.pose.position = {m.x, kRadius, m.z};
    d.hasBody = true;
    d.body.type = BodyType::Kinematic;
    // Ids are pushed in track order, because frame() pairs ids[i] with movers[i].
    ids.push_back(world.createCollider(d));
  }
  auto frame = [&] {
    for (size_t i = 0; i < movers.size(); ++i) {
      movers[i].advance();
      world.setPose(ids[i], {{movers[i].x, kRadius, movers[i].z}, {}});
    }
    world.step();
    // Hits and contacts are summed into the return value, which goes to DoNotOptimize, so the
    // compiler cannot drop the casts as unused.
    int hits = 0;
    for (const Track& m : movers) hits += world.raycast({m.x, 3, m.z}, {0, -1, 0}, 10).has_value();
    return hits + int(world.events().contactBegin.size());
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) benchmark::DoNotOptimize(frame());
}

void Bare(benchmark::State& state) {
  const int n = int(state.range(0));
  BareBulletWorld bare;
  btDiscreteDynamicsWorld& world = bare.world;

  // Bullet takes half extents, so this box is 200 x 1 x 200. Centred at (50, -0.5, 50), it has its
  // top at y = 0 and reaches from -50 to 150, which keeps ground under spheres at the edge of the
  // area.
  btBoxShape groundShape(btVector3(kArea, 0.5f, kArea));
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
  ground.getWorldTransform().setOrigin(btVector3(kArea / 2, -0.5f, kArea / 2));
  // All-to-all groups: Bullet's defaults would skip the kinematic pairs we report.
  world.addRigidBody(&ground, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);

  std::vector<Track> movers = makeTracks(n);
  std::vector<std::unique_ptr<btSphereShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (const Track& m : movers) {
    shapes.push_back(std::make_unique<btSphereShape>(kRadius));
    // Bullet does not own the shape, and the body keeps a raw pointer to it. With no motion state,
    // the pose lives only in the body's world transform, which frame() writes directly.
    auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shapes.back().get()));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips a pair when neither body is active. Zero mass also marks the body static, and
    // adding such a body puts it to sleep unless this state is already set, so it has to come
    // before addRigidBody.
    b->setActivationState(DISABLE_DEACTIVATION);
    b->getWorldTransform().setOrigin(btVector3(m.x, kRadius, m.z));
    world.addRigidBody(b.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    bodies.push_back(std::move(b));
  }
  auto frame = [&] {
    for (size_t i = 0; i < movers.size(); ++i) {
      movers[i].advance();
      bodies[i]->getWorldTransform().setOrigin(btVector3(movers[i].x, kRadius, movers[i].z));
    }
    // Zero substeps makes Bullet run exactly one step of the given length, with no time carried
    // over between frames.
    world.stepSimulation(0.02f, 0, 0.02f);
    int touching = 0;
    // A manifold can exist for a pair whose bounds overlap while the shapes do not touch, so only
    // those with contact points count.
    for (int i = 0, m = bare.dispatcher.getNumManifolds(); i < m; ++i)
      touching += bare.dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    int hits = 0;
    // Rays search the broadphase bounds, which the step has just refreshed. The segment from y = 3
    // to y = -7 is 10 long, as in Ours, and meets a sphere's top at y = 1.
    for (const Track& m : movers) {
      btVector3 from(m.x, 3, m.z), to(m.x, -7, m.z);
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      world.rayTest(from, to, ray);
      hits += ray.hasHit();
    }
    return hits + touching;
  };
  for (int i = 0; i < 5; ++i) frame();
  for (auto _ : state) benchmark::DoNotOptimize(frame());
  // The world holds raw pointers and outlives the bodies, which are declared after it, so they
  // must be taken out before they are destroyed.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
}

// The function names and the unit matter to main: "Ours/500" is stored as times[500]["Ours"], in
// microseconds as the table heading says.
BENCHMARK(Ours)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%8s %14s %14s %8s\n", "spheres", "ours us/step", "bare us/step", "ratio");
  for (const auto& [n, byName] : reporter.times) {
    // A filter on the command line can leave a size with only one side measured; such a size gets
    // no row.
    if (!byName.count("Ours") || !byName.count("Bare")) continue;
    const double ours = byName.at("Ours"), bare = byName.at("Bare");
    std::printf("%8d %14.1f %14.1f %8.3f\n", n, ours, bare, ours / bare);
  }
  benchmark::Shutdown();
  return 0;
}
