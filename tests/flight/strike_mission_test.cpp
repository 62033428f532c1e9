// The strike's rules on a small field: the counter, the wreck at a hard or
// steep touch of the ground, and the end on the runway with the landing bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/world.h"
#include "flight/StrikeMission.h"
#include "flight/WeaponDropper.h"
#include "flow/Cash.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "tests/flight/flight_world.h"

namespace ovr::test {
namespace {

using flight::StrikeMission;

struct Strike {
  FlightWorld f{"strike"};
  StrikeMission& mission() { return f.w.component<StrikeMission>("Plane"); }
  Rigidbody& body() { return f.w.component<Rigidbody>("Plane"); }
  std::string text(const std::string& path) { return f.w.component<Text>(path).text(); }
  // Found before the mission hides any (the world's look-up sees active objects only).
  Object* find(const std::string& name) {
    for (Object* parent : {&f.w.object("Canvas"), &f.w.object("Plane"), &f.w.object("Canvas/Result")})
      for (const Transform* c : parent->transform().children())
        if (c->object().name() == name) return &c->object();
    throw std::runtime_error("no " + name);
  }
  Object& defeat = *find("Defeat");
  Object& result = *find("Result");
  Object& controls = *find("Controls");
  Object& wreck = *find("Wreck");
  void destroyTargets() {
    f.w.world->remove(f.w.object("TargetA"));
    f.w.world->remove(f.w.object("TargetB"));
  }
  void putAt(Vec3 at, Vec3 velocity) {
    f.w.object("Plane").transform().setPosition(at);
    body().setVelocity(velocity);
  }
};

TEST(StrikeMission, CountsTheTargetsDestroyedOfThoseAtTheStart) {
  Strike s;
  s.f.steps(1);
  EXPECT_EQ(s.text("Canvas/Counter"), "Targets 0/2");
  s.f.w.world->remove(s.f.w.object("TargetB"));
  s.f.steps(2);
  EXPECT_EQ(s.text("Canvas/Counter"), "Targets 1/2");
  EXPECT_EQ(s.text("Canvas/Objective"), "Destroy every target");
}

// Three targets before a camera looking along the aircraft's nose: one straight ahead, one
// further along the same line and one well to the side (lineup.json). Markers and cross as the mission's.
struct Lineup {
  FlightWorld f{"lineup"};
  // Found before the mission hides any (the world's look-up sees active objects only).
  Object& child(const std::string& name) {
    for (const Transform* c : f.w.object("Canvas").transform().children())
      if (c->object().name() == name) return c->object();
    throw std::runtime_error("no " + name);
  }
  // The far one comes first, so the nearest is found by its distance, not by its place.
  Object& behind = child("Marker0");
  Object& near = child("Marker1");
  Object& aside = child("Marker2");
  Object& cross = child("Cross");
};

TEST(StrikeMarkers, TargetsInOneLineOfSightShareTheNearestsMarkAndAMarkOverTheCrossPutsItAside) {
  Lineup l;
  l.f.steps(2);
  EXPECT_TRUE(l.near.activeSelf());
  EXPECT_FALSE(l.behind.activeSelf()) << "the target behind would draw its mark over the near one's";
  EXPECT_TRUE(l.aside.activeSelf());
  EXPECT_FALSE(l.cross.activeSelf()) << "the near target's mark frames the aim point";
  // With the near one gone, the one behind it is the nearest on that line.
  l.f.w.world->remove(l.f.w.object("Near"));
  l.f.steps(2);
  EXPECT_TRUE(l.behind.activeSelf());
  EXPECT_FALSE(l.cross.activeSelf());
  // With nothing left ahead the cross comes back; the target aside keeps its mark.
  l.f.w.world->remove(l.f.w.object("Behind"));
  l.f.steps(2);
  EXPECT_TRUE(l.cross.activeSelf());
  EXPECT_TRUE(l.aside.activeSelf());
}

struct Touch {
  float sink;  // m/s downward
  float bank;  // degrees
  bool wrecks;
};

class GroundTouch : public ::testing::TestWithParam<Touch> {};

TEST_P(GroundTouch, WrecksPastTheSinkRateOrTheBankAndNotBefore) {
  const Touch t = GetParam();
  Strike s;
  s.f.steps(1);
  s.f.w.object("Plane").transform().setRotation(Quat::euler(0, 0, t.bank));
  s.putAt({0, 0.6f + t.sink * 0.05f, 0}, {0, -t.sink, 0});
  s.f.steps(10);
  EXPECT_EQ(s.mission().wrecked, t.wrecks);
  EXPECT_EQ(s.defeat.activeInHierarchy(), t.wrecks);
  EXPECT_EQ(s.controls.activeInHierarchy(), !t.wrecks);
  EXPECT_EQ(s.wreck.activeInHierarchy(), t.wrecks) << "the blast goes off where it hits";
  EXPECT_FLOAT_EQ(Cash::CashF, 500) << "a wreck pays nothing";
}

INSTANTIATE_TEST_SUITE_P(Limits, GroundTouch,
                         ::testing::Values(Touch{2, 0, false}, Touch{5.5f, 0, false}, Touch{9, 0, true},
                                           Touch{2, 30, false}, Touch{2, 50, true}));

struct Stop {
  Vec3 at;
  Vec3 velocity;
  bool ends;
};

class RunwayStop : public ::testing::TestWithParam<Stop> {};

TEST_P(RunwayStop, WithEveryTargetDownAStopOnTheRunwayEndsTheStrike) {
  const Stop c = GetParam();
  Strike s;
  s.f.steps(1);
  s.destroyTargets();
  s.putAt(c.at, c.velocity);
  s.f.steps(3);
  EXPECT_EQ(s.mission().finished, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Places, RunwayStop,
                         ::testing::Values(Stop{{0, 1, 50}, {0, 0, 1}, true}, Stop{{0, 1, 50}, {0, 0, 20}, false},
                                           Stop{{30, 1, 50}, {0, 0, 0}, false}, Stop{{0, 1, 150}, {0, 0, 0}, false},
                                           Stop{{0, 40, 50}, {0, 0, 0}, false}));

TEST(StrikeMission, TheLandingPaysEveryTargetAndTheBonusIntoTheWalletAndKeepsTheBestTime) {
  Strike s;
  s.f.steps(1);
  s.destroyTargets();
  s.f.steps(2);
  EXPECT_FALSE(s.mission().finished) << "still aloft";
  EXPECT_EQ(s.text("Canvas/Counter"), "Targets 2/2");
  s.putAt({0, 1, 0}, {0, 0, 0});
  s.f.steps(1);
  ASSERT_TRUE(s.mission().finished);
  const float earned = 2 * 300 + 1500;
  EXPECT_FLOAT_EQ(s.mission().earned, earned);
  EXPECT_FLOAT_EQ(Cash::CashF, 500 + earned);
  EXPECT_FLOAT_EQ(s.f.w.store.getFloat("CashF"), 500 + earned);
  EXPECT_FLOAT_EQ(s.f.w.store.getFloat("FlightBestTime"), s.mission().elapsed);
  EXPECT_TRUE(s.result.activeInHierarchy());
  EXPECT_FALSE(s.controls.activeInHierarchy());
  EXPECT_EQ(s.text("Canvas/Result/Cash"), "Cash earned $2100 with the landing bonus");
  EXPECT_EQ(s.text("Canvas/Result/Best"), "A new best time");
  EXPECT_EQ(s.text("Canvas/Result/Time"), "Time 0:00");
  // It pays once.
  s.f.steps(30);
  EXPECT_FLOAT_EQ(Cash::CashF, 500 + earned);
}

TEST(StrikeMission, ASlowerStrikeLeavesTheBestAsItWas) {
  Strike s;
  s.f.w.store.setFloat("FlightBestTime", 0.01f);
  s.f.steps(1);
  s.destroyTargets();
  s.putAt({0, 1, 0}, {0, 0, 0});
  s.f.steps(2);
  ASSERT_TRUE(s.mission().finished);
  EXPECT_FLOAT_EQ(s.f.w.store.getFloat("FlightBestTime"), 0.01f);
  EXPECT_EQ(s.text("Canvas/Result/Best"), "Best 0:00");
}

TEST(StrikeMission, AWreckAfterTheLastTargetPaysTheTargetsWithoutTheBonus) {
  Strike s;
  s.f.steps(1);
  s.destroyTargets();
  s.putAt({0, 1.2f, 0}, {0, -12, 0});
  s.f.steps(10);
  EXPECT_TRUE(s.mission().wrecked);
  EXPECT_TRUE(s.mission().finished);
  EXPECT_FLOAT_EQ(Cash::CashF, 500 + 2 * 300);
  EXPECT_FALSE(s.f.w.store.hasKey("FlightBestTime")) << "only a landing sets a best time";
  EXPECT_EQ(s.text("Canvas/Result/Best"), "Aircraft lost: no landing bonus");
}

// Two loads aloft, then none until the aircraft stands on the runway.
TEST(StoresMagazine, AfterItsLoadsAStationGrowsNoMoreUntilTheRunway) {
  Strike s;
  s.putAt({0, 50, 0}, {0, 0, 40});
  auto& station = s.f.w.component<flight::WeaponDropper>("Plane/Station");
  InputState& input = s.f.w.world->inputState();
  auto release = [&] {
    input.setKey(Key::LeftShift, true);
    station.Fire({0, 0, 40});
    input.setKey(Key::LeftShift, false);
  };
  s.f.steps(2);
  EXPECT_EQ(s.text("Canvas/Stores"), "Stores: 2 loads left");
  ASSERT_TRUE(station.wep);
  release();
  s.f.steps(60);  // past the reload
  EXPECT_EQ(s.text("Canvas/Stores"), "Stores: 1 load left");
  ASSERT_TRUE(station.wep) << "the second load grows";
  release();
  s.f.steps(100);
  EXPECT_EQ(s.text("Canvas/Stores"), "Out of stores: land to rearm");
  EXPECT_FALSE(station.wep) << "no third load aloft";
  s.putAt({0, 1, 0}, {0, 0, 0});
  s.f.steps(3);
  EXPECT_EQ(s.text("Canvas/Stores"), "Stores: 2 loads left");
  EXPECT_TRUE(station.wep) << "rearmed on the runway";
}

}  // namespace
}  // namespace ovr::test
