// Bullets swept against the broadphase once a step must report what the same
// bullets living in the broadphase report: two worlds get the same scene and
// the same moves, one with the sweep and one without, and every step's
// events and every query's answer must match to the last bit.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "physics_test_world.h"

namespace ovr::physics::testing {
namespace {

constexpr int kBullets = 8;    // a layer that never meets itself: swept
constexpr int kRockets = 9;    // another swept layer, which does meet the bullets'
constexpr int kSteps = 160;

std::string hex(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%a", double(v));
  return b;
}
std::string hex(Vec3 v) { return hex(v.x) + "," + hex(v.y) + "," + hex(v.z); }
std::string idText(ColliderId id) { return std::to_string(id.index) + "#" + std::to_string(id.generation); }

// Every event of a step, in the order reported, with its figures to the last bit.
std::vector<std::string> describe(const StepEvents& e) {
  std::vector<std::string> out;
  for (const ContactEvent& c : e.contactBegin)
    out.push_back("begin " + idText(c.a) + " " + idText(c.b) + " " + std::to_string(c.userDataA) + " " +
                  std::to_string(c.userDataB) + " p " + hex(c.point) + " n " + hex(c.normal) + " v " +
                  hex(c.relativeVelocity));
  for (const ContactEvent& c : e.contactEnd) out.push_back("end " + idText(c.a) + " " + idText(c.b));
  auto trig = [&out](const char* what, const std::vector<TriggerEvent>& list) {
    for (const TriggerEvent& t : list) out.push_back(std::string(what) + " " + idText(t.trigger) + " " + idText(t.other));
  };
  trig("enter", e.triggerEnter);
  trig("stay", e.triggerStay);
  trig("exit", e.triggerExit);
  return out;
}

WorldSettings settings(bool sweep) {
  WorldSettings s;
  s.sweepKinematic = sweep;
  return s;
}

// The same calls made on both worlds; their slots, and so their handles, match.
struct Twins {
  PhysicsWorld tree{settings(false)};
  PhysicsWorld swept{settings(true)};
  template <class F>
  auto both(F&& f) {
    auto a = f(tree);
    auto b = f(swept);
    EXPECT_EQ(a, b);
    return a;
  }
  ColliderId create(const ColliderDesc& d) {
    return both([&](PhysicsWorld& w) { return w.createCollider(d); });
  }
  template <class F>
  void each(F&& f) {
    f(tree);
    f(swept);
  }
};

struct Mover {
  ColliderId id;
  Vec3 at, step;
  Quat turn;
  int age = 0;
};

struct Tally {
  int bulletBegins = 0, bulletTriggers = 0, rocketBegins = 0;
};

// One random world played for kSteps; returns what the bullets met, after
// checking both worlds agree at every step.
Tally playRandomWorld(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  auto in = [&](float lo, float hi) { return lo + (hi - lo) * (u(rng) + 1) / 2; };
  Twins w;
  w.each([](PhysicsWorld& x) {
    x.setLayersCollide(kBullets, kBullets, false);
    x.setLayersCollide(kRockets, kRockets, false);
  });
  w.create(staticBox({0, -0.5f, 0}, {30, 0.5f, 30}));
  for (int i = 0; i < 6; ++i) {
    ColliderDesc wall = staticBox({in(-12, 12), 1, in(-12, 12)}, {in(0.2f, 2), in(0.5f, 2), in(0.2f, 2)});
    wall.pose.rotation = Quat::euler(0, in(0, 90), 0);
    w.create(wall);
  }
  // A ramp of two triangles: the bullets meet a concave mesh too.
  ColliderDesc ramp;
  ramp.shape = ShapeDesc::mesh({{-3, 0, -3}, {3, 0, -3}, {3, 3, 3}, {-3, 3, 3}}, {0, 1, 2, 0, 2, 3});
  ramp.pose.position = {in(-8, 8), 0, in(-8, 8)};
  w.create(ramp);
  w.create(asTrigger(staticBox({in(-6, 6), 1, in(-6, 6)}, {1.5f, 1, 1.5f})));

  std::vector<Mover> zombies, bullets;
  for (int i = 0; i < 10; ++i) {
    const Vec3 at{in(-10, 10), 0.95f, in(-10, 10)};
    ColliderDesc d = kinematic(ShapeDesc::capsule(0.38f, 1.9f), at);
    d.userData = 100 + uint64_t(i);
    if (i == 9) d = asTrigger(kinematic(ShapeDesc::sphere(1.2f), at));
    zombies.push_back({w.create(d), at, {in(-0.15f, 0.15f), 0, in(-0.15f, 0.15f)}, {}});
  }
  // No dynamic bodies here: the solver takes a body's contacts in the order the
  // dispatcher lists their manifolds, which the swept pairs change (a lone
  // body, pushed by one thing at a time, is LoneBodies' case).

  Tally tally;
  auto fire = [&](int layer, bool trigger) {
    const Vec3 at{in(-14, 14), in(0.3f, 2.5f), in(-14, 14)};
    const Quat turn = Quat::euler(in(-10, 10), in(0, 360), 0);
    ColliderDesc d = kinematic(ShapeDesc::box({0.05f, 0.05f, 1}), at);
    d.pose.rotation = turn;
    d.layer = layer;
    d.trigger = trigger;
    d.userData = 1000 + uint64_t(bullets.size());
    bullets.push_back({w.create(d), at, turn * Vec3{0, 0, 1}, turn});
  };
  for (int k = 0; k < kSteps; ++k) {
    const int shots = int(in(0, 4));
    for (int s = 0; s < shots; ++s) fire(k % 7 == 3 ? kRockets : kBullets, s == 2);
    for (Mover& b : bullets) {
      if (b.id.isNone()) continue;
      b.at = b.at + b.step;
      ++b.age;
      w.each([&](PhysicsWorld& x) { x.setPose(b.id, {b.at, b.turn}); });
      if (b.age == 30) {
        w.each([&](PhysicsWorld& x) { x.destroyCollider(b.id); });
        b.id = {};
      }
    }
    for (Mover& z : zombies) {
      z.at = z.at + z.step;
      w.each([&](PhysicsWorld& x) { x.setPose(z.id, {z.at, {}}); });
    }
    // Some bodies leave mid-touch and come back; one zombie dies and another takes its slot.
    if (k % 11 == 5 && !bullets.empty()) {
      const ColliderId id = bullets[size_t(k) % bullets.size()].id;
      if (!id.isNone()) w.each([&](PhysicsWorld& x) { x.setEnabled(id, !x.isEnabled(id)); });
    }
    if (k == 80) {
      w.each([&](PhysicsWorld& x) { x.destroyCollider(zombies[0].id); });
      zombies[0].id = w.create(kinematic(ShapeDesc::capsule(0.38f, 1.9f), zombies[0].at));
    }
    // A bullet moved onto a layer that meets itself goes back into the broadphase.
    if (k == 100)
      for (Mover& b : bullets)
        if (!b.id.isNone() && b.age < 5) w.each([&](PhysicsWorld& x) { x.setLayer(b.id, 3); });

    w.each([](PhysicsWorld& x) { x.step(); });
    const auto tree = describe(w.tree.events()), swept = describe(w.swept.events());
    EXPECT_EQ(tree, swept) << "seed " << seed << ", step " << k;
    for (const ContactEvent& c : w.swept.events().contactBegin) {
      const auto layerOf = [&](ColliderId id) { return w.swept.layer(id); };
      if (layerOf(c.a) == kBullets || layerOf(c.b) == kBullets) ++tally.bulletBegins;
      if (layerOf(c.a) == kRockets || layerOf(c.b) == kRockets) ++tally.rocketBegins;
    }
    for (const TriggerEvent& t : w.swept.events().triggerEnter)
      if (w.swept.layer(t.trigger) == kBullets || w.swept.layer(t.other) == kBullets) ++tally.bulletTriggers;
    // Queries between steps see the swept bodies as they see any other.
    for (int r = 0; r < 6; ++r) {
      const Vec3 from{in(-14, 14), in(0.2f, 2.8f), in(-14, 14)};
      const Vec3 dir = Vec3{u(rng), u(rng) * 0.2f, u(rng)};
      if (dir.sqrLength() < 0.01f) continue;
      const uint32_t mask = r % 2 ? kAllLayers : (1u << kBullets);
      const auto a = w.tree.raycast(from, dir, 30, mask, TriggerQuery::Include);
      const auto b = w.swept.raycast(from, dir, 30, mask, TriggerQuery::Include);
      EXPECT_EQ(a.has_value(), b.has_value()) << "seed " << seed << ", step " << k;
      if (a && b) {
        EXPECT_EQ(a->collider, b->collider) << "seed " << seed << ", step " << k;
        // A capsule or mesh is tested by a ray cut at the nearest hit so far, and
        // the swept bodies are tried after the trees: the cut, and so the
        // rounding, can differ.
        EXPECT_NEAR(a->distance, b->distance, 1e-4f) << "seed " << seed << ", step " << k;
      }
      std::vector<ColliderId> inTree, inSweep;
      w.tree.overlapSphere(from, 2, inTree, mask);
      w.swept.overlapSphere(from, 2, inSweep, mask);
      // The swept bodies come after the broadphase's: compare the sets.
      auto order = [](ColliderId x, ColliderId y) { return x.packed() < y.packed(); };
      std::sort(inTree.begin(), inTree.end(), order);
      std::sort(inSweep.begin(), inSweep.end(), order);
      EXPECT_EQ(inTree, inSweep) << "seed " << seed << ", step " << k;
    }
  }
  return tally;
}

TEST(KinematicSweep, RandomWorldsReportWhatTheBroadphaseReports) {
  Tally all;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const Tally t = playRandomWorld(seed);
    all.bulletBegins += t.bulletBegins;
    all.bulletTriggers += t.bulletTriggers;
    all.rocketBegins += t.rocketBegins;
    if (::testing::Test::HasFailure()) break;
  }
  // The worlds must give the sweep something to find: bullets hitting walls,
  // the ramp, zombies and each other's layer, and triggers.
  EXPECT_GT(all.bulletBegins, 200);
  EXPECT_GT(all.bulletTriggers, 20);
  EXPECT_GT(all.rocketBegins, 10);
}

// Switched on or off mid-touch, a bullet leaves the broadphase (or enters it)
// without its touch ending: one begin, one end, whatever the switching.
TEST(KinematicSweep, SwitchingMidTouchKeepsTheTouch) {
  PhysicsWorld world;
  EXPECT_FALSE(world.sweepsKinematic()) << "the tree is the default";
  world.setLayersCollide(kBullets, kBullets, false);
  world.createCollider(staticBox({0, 0, 0}, {2, 2, 2}));
  ColliderDesc d = kinematic(ShapeDesc::box({0.05f, 0.05f, 1}), {-6, 0, 0});
  d.pose.rotation = Quat::euler(0, 90, 0);
  d.layer = kBullets;
  const ColliderId bullet = world.createCollider(d);
  int begins = 0, ends = 0, beginStep = -1, endStep = -1;
  for (int k = 0; k < 14; ++k) {
    // On at step 5 and off at 7, while the bullet is inside the box (x -3..3 overlaps from step 3 to 9).
    if (k == 5) world.setSweepKinematic(true);
    if (k == 7) world.setSweepKinematic(false);
    if (k == 8) world.setSweepKinematic(true);
    world.setPose(bullet, {{-6 + float(k), 0, 0}, Quat::euler(0, 90, 0)});
    world.step();
    for (size_t i = 0; i < world.events().contactBegin.size(); ++i, ++begins) beginStep = k;
    for (size_t i = 0; i < world.events().contactEnd.size(); ++i, ++ends) endStep = k;
  }
  EXPECT_TRUE(world.sweepsKinematic());
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // The bullet's 2 m reach the box's face (x = -2) once its centre is at -3, and
  // leave the far face (x = 2) once its centre is past 3.
  EXPECT_EQ(beginStep, 3);
  EXPECT_EQ(endStep, 10);
}

// A bullet gliding past a log a hair off its side: within the touch distance
// (0.01) it touches though the two boxes never overlap, so the sweep must look
// as far as Bullet's contact threshold beyond a box.
struct GapCase {
  const char* name;
  float gap;
  int begins;
};
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class GlidingPast : public ::testing::TestWithParam<GapCase> {};

TEST_P(GlidingPast, TouchesOnlyWithinTheTouchDistance) {
  const GapCase& c = GetParam();
  Twins w;
  w.each([](PhysicsWorld& x) { x.setLayersCollide(kBullets, kBullets, false); });
  // A log along x, its side at z = 0.5 (where the bullet's glides by at 0.5 + gap).
  ColliderDesc log;
  log.shape = ShapeDesc::capsule(0.5f, 8, Axis::X);
  log.pose.position = {0, 1, 0};
  w.create(log);
  ColliderDesc d = kinematic(ShapeDesc::box({1, 0.05f, 0.05f}), {-10, 1, 0.55f + c.gap});
  d.layer = kBullets;
  const ColliderId bullet = w.create(d);
  int begins[2] = {0, 0};
  for (int k = 0; k < 20; ++k) {
    w.each([&](PhysicsWorld& x) { x.setPose(bullet, {{-10 + float(k), 1, 0.55f + c.gap}, {}}); });
    w.each([](PhysicsWorld& x) { x.step(); });
    EXPECT_EQ(describe(w.tree.events()), describe(w.swept.events())) << "step " << k;
    begins[0] += int(w.tree.events().contactBegin.size());
    begins[1] += int(w.swept.events().contactBegin.size());
  }
  EXPECT_EQ(begins[0], c.begins) << "in the broadphase";
  EXPECT_EQ(begins[1], c.begins) << "swept";
}

INSTANTIATE_TEST_SUITE_P(KinematicSweep, GlidingPast,
                         ::testing::Values(GapCase{"Overlapping", -0.02f, 1}, GapCase{"HalfTouchDistance", 0.005f, 1},
                                           GapCase{"ThreeTouchDistances", 0.03f, 0}),
                         caseName<GapCase>);

// Bullets fired through a lone body push it the same in both worlds, to the
// bit: the swept bullet is a body the solver knows (it stays in the world).
struct LoneCase {
  const char* name;
  ShapeDesc target;
  float mass;
  bool trigger;  // a trigger bullet reports and never pushes
};
void PrintTo(const LoneCase& c, std::ostream* os) { *os << c.name; }

class LoneBodies : public ::testing::TestWithParam<LoneCase> {};

TEST_P(LoneBodies, ArePushedAlike) {
  const LoneCase& c = GetParam();
  Twins w;
  w.each([](PhysicsWorld& x) {
    x.setLayersCollide(kBullets, kBullets, false);
    x.setGravity({0, 0, 0});
  });
  const ColliderId target = w.create(dynamic(c.target, {0, 1, 0}, c.mass));
  std::vector<ColliderId> shots;
  int begins = 0;
  for (int k = 0; k < 60; ++k) {
    // A shot every third step from 8 m off, along +x, a little off centre.
    if (k % 3 == 0) {
      ColliderDesc d = kinematic(ShapeDesc::box({0.05f, 0.05f, 1}), {-8, 1 + 0.05f * float(k % 5), 0.1f});
      d.pose.rotation = Quat::euler(0, 90, 0);
      d.layer = kBullets;
      d.trigger = c.trigger;
      shots.push_back(w.create(d));
    }
    for (size_t i = 0; i < shots.size(); ++i) {
      const float x = -8 + float(k - 3 * int(i)) + 1;
      w.each([&](PhysicsWorld& p) { p.setPose(shots[i], {{x, 1 + 0.05f * float((3 * i) % 5), 0.1f}, Quat::euler(0, 90, 0)}); });
    }
    w.each([](PhysicsWorld& x) { x.step(); });
    EXPECT_EQ(describe(w.tree.events()), describe(w.swept.events())) << "step " << k;
    EXPECT_EQ(hex(w.tree.pose(target).position), hex(w.swept.pose(target).position)) << "step " << k;
    EXPECT_EQ(hex(w.tree.velocity(target)), hex(w.swept.velocity(target))) << "step " << k;
    begins += int(w.swept.events().contactBegin.size() + w.swept.events().triggerEnter.size());
  }
  EXPECT_GT(begins, 0) << "the shots must reach the target";
  // A solid stream shoves the target along +x; a trigger stream leaves it still.
  if (c.trigger) EXPECT_EQ(w.swept.pose(target).position.x, 0.0f);
  else EXPECT_GT(w.swept.pose(target).position.x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(KinematicSweep, LoneBodies,
                         ::testing::Values(LoneCase{"Box", ShapeDesc::box({0.5f, 0.5f, 0.5f}), 5, false},
                                           LoneCase{"HeavySphere", ShapeDesc::sphere(0.6f), 500, false},
                                           LoneCase{"Capsule", ShapeDesc::capsule(0.4f, 1.8f), 2, false},
                                           LoneCase{"TriggerShots", ShapeDesc::box({0.5f, 0.5f, 0.5f}), 5, true}),
                         caseName<LoneCase>);

}  // namespace
}  // namespace ovr::physics::testing
