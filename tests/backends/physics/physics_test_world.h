// A world with a log that remembers its lines, and short ways to make the
// colliders the tests use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/physics/physics_world.h"

namespace ovr::physics::testing {

class RecordingLog final : public DebugLog {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

inline ColliderDesc staticBox(Vec3 position, Vec3 halfExtents) {
  ColliderDesc d;
  d.shape = ShapeDesc::box(halfExtents);
  d.pose.position = position;
  return d;
}

inline ColliderDesc kinematic(ShapeDesc shape, Vec3 position) {
  ColliderDesc d;
  d.shape = std::move(shape);
  d.pose.position = position;
  d.hasBody = true;
  d.body.type = BodyType::Kinematic;
  return d;
}

inline ColliderDesc dynamic(ShapeDesc shape, Vec3 position, float mass = 1.0f) {
  ColliderDesc d;
  d.shape = std::move(shape);
  d.pose.position = position;
  d.hasBody = true;
  d.body.mass = mass;
  return d;
}

inline ColliderDesc asTrigger(ColliderDesc d) {
  d.trigger = true;
  return d;
}

inline ColliderDesc onLayer(ColliderDesc d, int layer) {
  d.layer = layer;
  return d;
}

// Names a parameterised case by its `name` field.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& p) {
  return p.param.name;
}

// Counts every event over a run of steps.
struct EventTally {
  int begins = 0, ends = 0, enters = 0, stays = 0, exits = 0;
  void add(const StepEvents& e) {
    begins += int(e.contactBegin.size());
    ends += int(e.contactEnd.size());
    enters += int(e.triggerEnter.size());
    stays += int(e.triggerStay.size());
    exits += int(e.triggerExit.size());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : world(WorldSettings{{0, -9.81f, 0}, &log}) {}
  void stepFor(int steps, EventTally* tally = nullptr) {
    for (int i = 0; i < steps; ++i) {
      world.step();
      if (tally) tally->add(world.events());
    }
  }
  RecordingLog log;
  PhysicsWorld world;
};

}  // namespace ovr::physics::testing
