// Cars: the wheel work of a level with the player's car and 8 computer cars
// among 50 walkers, three ways, one fixed step (0.02 s) per frame:
//  - LevelFrame: the real level scene (level 1) with the player's car, its road's
//    traffic and clones of it up to 8 computer cars, and 50 zombies walking at
//    the car; everything but drawing runs (zombie minds, navigation, guns, screen);
//  - EngineCars: the engine alone doing the wheel work: 9 cars of four
//    WheelColliders under a Rigidbody, each steered and driven every step by a
//    component, and 50 kinematic bodies moved by components at walking pace;
//  - BareCars: bare Bullet doing the same: 9 btRaycastVehicles and 50 kinematic
//    bodies, no engine layer.
// Prints each and the ratios over the bare world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_host.h"
#include "backends/store/memory_store.h"
#include "bench/bare_bullet_world.h"
#include "bench/ratio_reporter.h"
#include "bench/sphere_tracks.h"
#include "engine/debug_log.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicles/vehicles_registry.h"
#include "engine/vehicles/wheel_system.h"
#include "engine/world.h"
#include "platform/physics.h"
#include "platform/wheels.h"
#include "vehicles/movecar.h"

namespace {

using namespace ovr;
using namespace ovr::bench;

constexpr float kStep = 0.02f;
constexpr int kCars = 9;  // the player's and 8 computer cars
constexpr int kWalkers = 50;
constexpr float kWalkPace = 0.05f;  // metres per step: 2.5 m/s
// Every car drives a circle of its own, pulling only below a top speed.
constexpr float kTorque = 400, kSteer = 25, kTopSpeed = 8;  // m/s
// The cars' build, as the level's cars have it.
constexpr float kMass = 1000, kWheelRadius = 0.35f, kTravel = 0.3f, kSpring = 35000, kDamper = 4500, kGrip = 1.5f;
constexpr float kHalfWidth = 0.9f, kAxle = 1.3f;
const Vec3 kBody{1.8f, 0.9f, 4.0f};
const Vec3 kBodyCentre{0, 0.75f, 0};
const float kWheelTop = kWheelRadius + kTravel;

// Walkers go up and down two lanes between the cars' circles, turning back at
// the area's edges (a wrap would jump them through a car).
struct Walk {
  float x, z, dz;
  void advance() {
    z += dz;
    if (z < 2 || z > kArea - 2) dz = -dz;
  }
};
std::vector<Walk> walkerTracks() {
  std::vector<Walk> walks;
  for (int i = 0; i < kWalkers; ++i)
    walks.push_back({(i % 2 ? 40.0f : 70.0f) + float(i % 5) - 2, 4.0f + 1.8f * float(i), i % 3 ? kWalkPace : -kWalkPace});
  return walks;
}
Vec3 carStart(int i) { return {20.0f + 30.0f * float(i % 3), 0, 20.0f + 30.0f * float(i / 3)}; }
const Vec3 kWheelSpots[4] = {{-kHalfWidth, 0, kAxle}, {kHalfWidth, 0, kAxle}, {-kHalfWidth, 0, -kAxle}, {kHalfWidth, 0, -kAxle}};

// --- The real level ------------------------------------------------------------

void LevelFrame(benchmark::State& state) {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.store = (std::filesystem::temp_directory_path() / "overrun_car_bench.db").string();
  std::filesystem::remove(options.store);
  GameHost host(options);
  host.loadFirstScene();
  World& world = host.world();
  auto frame = [&] {
    world.frame(kStep);
    world.inputState().beginFrame();
  };
  frame();
  frame();
  // The road's traffic, cloned until 8 computer cars drive it.
  std::vector<Object*> traffic;
  for (const char* name : {"Traffic0", "Traffic1", "Traffic2"})
    if (Object* o = world.find(std::string("Arrangements/Slot0/Roads/") + name)) traffic.push_back(o);
  Object* roads = world.find("Arrangements/Slot0/Roads");
  for (int i = int(traffic.size()); i < kCars - 1; ++i) {
    const Object& original = *traffic[size_t(i) % 2];
    world.spawn(original, original.transform().position() + Vec3{0, 0, 7.0f * float(i)}, original.transform().rotation(),
                roads);
  }
  Object* zombie = world.templateObject("zombie");
  for (int i = 0; i < kWalkers; ++i)
    world.spawn(*zombie, {-15.0f + 3.0f * float(i % 10), 0, 8.0f + 3.0f * float(i / 10)}, Quat::euler(0, 180, 0));
  // The player drives.
  world.forEachComponent([](Component& c) {
    if (auto* car = dynamic_cast<movecar*>(&c)) car->UpMove();
    return true;
  });
  for (int i = 0; i < 30; ++i) frame();
  for (auto _ : state) frame();
  std::vector<Object*> found;
  world.findAllWithTag("Enemy", found);
  state.counters["zombies"] = double(found.size());
  state.counters["objects"] = double(world.objectCount());
}

// --- The engine alone -----------------------------------------------------------

class Driver final : public Component {
 public:
  std::vector<WheelCollider*> wheels;
  void onPhysicsStep() override {
    const float speed = wheels[0]->rpm() / 60 * 2 * kPi * kWheelRadius;
    for (size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->motorTorque = speed < kTopSpeed ? kTorque : 0;
      if (i < 2) wheels[i]->steerAngle = kSteer;
    }
  }
};

class Walker final : public Component {
 public:
  Walk walk{};
  void onPhysicsStep() override {
    walk.advance();
    transform().setPosition({walk.x, 1, walk.z});
  }
};

void EngineCars(benchmark::State& state) {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  PhysicsSystem physics{log};
  WheelSystem wheels{physics, log};
  registerPhysicsComponents(registry);
  registerVehicles(registry);
  registry.add<Driver>("Driver");
  registry.add<Walker>("Walker");
  World world(registry, store, log, SceneCatalog());
  world.addSystem(physics);
  world.provideService<PhysicsQueries>(physics);
  world.addSystem(wheels);
  Object& ground = world.createObject("Ground");
  ground.transform().setPosition({kArea / 2, 0, kArea / 2});
  ground.addComponent<MeshCollider>()->size = {kArea, 1, kArea};
  for (int i = 0; i < kCars; ++i) {
    Object& car = world.createObject("Car");
    car.transform().setPosition(carStart(i));
    car.addComponent<Rigidbody>()->mass = kMass;
    auto* body = car.addComponent<BoxCollider>();
    body->size = kBody;
    body->center = kBodyCentre;
    auto* driver = car.addComponent<Driver>();
    for (const Vec3& spot : kWheelSpots) {
      Object& w = world.createObject("Wheel", &car);
      w.transform().setLocalPosition({spot.x, kWheelTop, spot.z});
      auto* wheel = w.addComponent<WheelCollider>();
      wheel->radius = kWheelRadius;
      wheel->suspensionDistance = kTravel;
      wheel->spring = kSpring;
      wheel->damper = kDamper;
      wheel->friction = kGrip;
      driver->wheels.push_back(wheel);
    }
  }
  for (const Walk& w : walkerTracks()) {
    Object& o = world.createObject("Walker");
    o.transform().setPosition({w.x, 1, w.z});
    auto* capsule = o.addComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.9f;
    o.addComponent<Rigidbody>()->isKinematic = true;
    o.addComponent<Walker>()->walk = w;
  }
  Object* first = world.find("Car");
  for (int i = 0; i < 30; ++i) world.frame(kStep);
  const Vec3 from = first->transform().position();
  for (auto _ : state) world.frame(kStep);
  // The cars drive their circles: how far the first one is from where it was.
  state.counters["car0_moved_m"] = distance(first->transform().position(), from);
}

// --- Bare Bullet ----------------------------------------------------------------

void BareCars(benchmark::State& state) {
  BareBulletWorld bare;
  btDiscreteDynamicsWorld& world = bare.world;
  btBoxShape groundShape(btVector3(kArea / 2, 0.5f, kArea / 2));
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
  ground.getWorldTransform().setOrigin(btVector3(kArea / 2, -0.5f, kArea / 2));
  // Bullet's own filter groups: kinematic and static bodies skip each other, as the engine's do.
  world.addRigidBody(&ground);

  btBoxShape chassisShape(btVector3(kBody.x / 2, kBody.y / 2, kBody.z / 2));
  btVector3 inertia;
  chassisShape.calculateLocalInertia(kMass, inertia);
  btDefaultVehicleRaycaster raycaster(&world);
  std::vector<std::unique_ptr<btRigidBody>> chassis;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  for (int i = 0; i < kCars; ++i) {
    const Vec3 start = carStart(i) + kBodyCentre;
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(kMass, nullptr, &chassisShape, inertia));
    body->getWorldTransform().setOrigin(btVector3(start.x, start.y, start.z));
    body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpring / kMass;
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = kDamper / kMass;
    tuning.m_maxSuspensionTravelCm = kTravel * 100;
    tuning.m_frictionSlip = kGrip;
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int w = 0; w < 4; ++w) {
      const Vec3 spot = kWheelSpots[w];
      vehicle->addWheel(btVector3(spot.x, kWheelTop - kBodyCentre.y, spot.z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                        kTravel, kWheelRadius, tuning, w < 2);
    }
    world.addAction(vehicle.get());
    chassis.push_back(std::move(body));
    vehicles.push_back(std::move(vehicle));
  }
  std::vector<Walk> tracks = walkerTracks();
  btCapsuleShape walkerShape(0.4f, 1.1f);
  std::vector<std::unique_ptr<btRigidBody>> walkers;
  for (const Walk& w : tracks) {
    auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &walkerShape));
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setActivationState(DISABLE_DEACTIVATION);
    b->getWorldTransform().setOrigin(btVector3(w.x, 1, w.z));
    world.addRigidBody(b.get());
    walkers.push_back(std::move(b));
  }
  auto frame = [&] {
    for (auto& v : vehicles)
      for (int w = 0; w < 4; ++w) {
        const bool pull = v->getCurrentSpeedKmHour() / 3.6f < kTopSpeed;
        v->applyEngineForce(pull ? kTorque / kWheelRadius : 0, w);
        v->setBrake(0, w);
        if (w < 2) v->setSteeringValue(kSteer * kDegToRad, w);
      }
    for (size_t i = 0; i < tracks.size(); ++i) {
      tracks[i].advance();
      walkers[i]->getWorldTransform().setOrigin(btVector3(tracks[i].x, 1, tracks[i].z));
    }
    world.stepSimulation(kStep, 0, kStep);
  };
  for (int i = 0; i < 30; ++i) frame();
  const btVector3 from = chassis[0]->getWorldTransform().getOrigin();
  for (auto _ : state) frame();
  state.counters["car0_moved_m"] = double((chassis[0]->getWorldTransform().getOrigin() - from).length());
  for (auto& v : vehicles) world.removeAction(v.get());
  for (auto& b : walkers) world.removeRigidBody(b.get());
  for (auto& b : chassis) world.removeRigidBody(b.get());
  world.removeRigidBody(&ground);
}

BENCHMARK(LevelFrame)->Arg(kCars)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(EngineCars)->Arg(kCars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareCars)->Arg(kCars)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ovr::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [n, byName] : reporter.times) {
    if (!byName.count("BareCars")) continue;
    const double bare = byName.at("BareCars");
    std::printf("\n%d cars, %d walkers, us per frame of one 0.02 s step: bare Bullet %.1f\n", n, kWalkers, bare);
    for (const char* name : {"EngineCars", "LevelFrame"})
      if (byName.count(name))
        std::printf("  %-11s %9.1f  ratio over bare %.2f\n", name, byName.at(name), byName.at(name) / bare);
  }
  benchmark::Shutdown();
  return 0;
}
