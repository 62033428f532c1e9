// Weapon stations and their stores, the launcher, and a ground target a store
// destroys.
#include <gtest/gtest.h>

#include "flight/Shooter.h"
#include "flight/Weapon.h"
#include "flight/WeaponDropper.h"
#include "tests/flight/flight_world.h"

namespace ovr::test {
namespace {

using flight::Weapon;
using flight::WeaponDropper;

struct Station {
  FlightWorld f{"aircraft"};
  WeaponDropper& station() { return f.w.component<WeaponDropper>("Plane/Station"); }
  InputState& input() { return f.w.world->inputState(); }
  // The key is down for exactly one frame, so a call counts as a single press.
  void pressFire3() {
    input().setKey(Key::LeftShift, true);
    f.w.frames(1);
    input().setKey(Key::LeftShift, false);
  }
};

TEST(WeaponStation, GrowsItsFirstStoreOnItsFirstFrame) {
  Station s;
  EXPECT_FALSE(s.station().wep);
  s.f.w.frames(1);
  Weapon* store = s.station().wep.get();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->transform().parent(), &s.station().transform());
  EXPECT_EQ(store->transform().localPosition(), Vec3{});
  // The store was created during the frame before; it gets a frame of its own before its body is
  // checked.
  s.f.w.frames(1);
  EXPECT_TRUE(store->rigidbody()->isKinematic);
}

TEST(WeaponStation, ReleasesOneStoreAPressAndGrowsTheNextFourSecondsLater) {
  Station s;
  s.f.w.frames(2);
  // Keep the pointer now: the release empties wep, but the store itself lives on in the world.
  Weapon* first = s.station().wep.get();
  s.pressFire3();
  EXPECT_FALSE(s.station().wep);
  EXPECT_EQ(first->transform().parent(), nullptr);
  // Its own frame step followed the release in that frame.
  EXPECT_NEAR(s.station().cooldown, 4 - 1.0f / 60, 1e-5f);
  s.f.w.seconds(1);
  s.pressFire3();  // nothing held: nothing happens
  EXPECT_FALSE(s.station().wep);
  // About 3.93 s after the release, counting the frame of the second press: just short of the four
  // seconds. The 0.2 s below passes them, which also shows that the press on an empty station did
  // not restart the cooldown.
  s.f.w.seconds(2.9f);
  EXPECT_FALSE(s.station().wep);
  s.f.w.seconds(0.2f);
  EXPECT_TRUE(s.station().wep);
  // The released store and the newly grown one.
  EXPECT_EQ(s.f.w.countTagged("AirStore"), 2u);
}

TEST(WeaponStation, AStoreLetGoAtRestLeavesAtFiveAlongTheStationsDown) {
  Station s;
  s.f.w.frames(2);
  Weapon* store = s.station().wep.get();
  const Vec3 down = -s.station().transform().up();
  ASSERT_NEAR(down.x, 1, 1e-5f);  // the station lies on its side
  s.pressFire3();
  // A frame of exactly 0.02 s makes sure a physics step has run before the velocity is read.
  s.f.steps(1);
  const Vec3 v = store->rigidbody()->velocity();
  EXPECT_NEAR(v.x, 5, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f);
  EXPECT_FALSE(store->rigidbody()->isKinematic);
}

TEST(WeaponStore, OneStoreTumblesTheSameWayAndRestartsTheSharedSequence) {
  Station s;
  s.f.w.frames(2);
  Weapon& store = *s.station().wep.get();
  Random& shared = s.f.w.world->random();
  store.Fire({0, 0, 50});
  const Vec3 tumble = store.rigidbody()->angularVelocity();
  const uint64_t next = shared.next();
  // Moves the shared sequence somewhere else on purpose. The second Fire can only repeat both the
  // tumble and the number drawn after it if Fire itself puts the sequence back to a start fixed
  // for this store.
  shared.setSeed(12345);
  store.Fire({0, 0, 50});
  EXPECT_EQ(store.rigidbody()->angularVelocity(), tumble);
  EXPECT_EQ(shared.next(), next);
  // The tumble is at most 15 degrees a second, about 0.26 rad/s, with a little room for rounding.
  EXPECT_LE(tumble.length(), 15 * kDegToRad + 1e-6f);
  EXPECT_GT(tumble.length(), 0);
}

TEST(Launcher, KicksItsBodyToTwentyAlongItsForwardWhateverTheMass) {
  FlightWorld f{"aircraft"};
  f.w.frames(1);
  for (const char* name : {"Light", "Heavy"}) {
    const Vec3 v = f.w.component<Rigidbody>(name).velocity();
    EXPECT_NEAR(v.x, 20, 1e-3f) << name;
    EXPECT_NEAR(v.z, 0, 1e-3f) << name;
  }
  // A launch adds to the velocity the body already has, 20 + 5, and shows at once without a step.
  f.w.component<flight::Shooter>("Light").Launch(5);
  EXPECT_NEAR(f.w.component<Rigidbody>("Light").velocity().x, 25, 1e-3f);
}

TEST(GroundTargets, AReleasedStoreDestroysTheTargetAndSetsOffItsBlast) {
  FlightWorld f{"target"};
  f.w.frames(2);
  // No frame runs while the key is down, so only the direct call to Fire can see it pressed.
  f.w.world->inputState().setKey(Key::LeftShift, true);
  f.w.first<WeaponDropper>().Fire({0, -10, 0});
  f.w.world->inputState().setKey(Key::LeftShift, false);
  f.w.seconds(3);
  EXPECT_EQ(f.w.countTagged("GroundTarget"), 0u);
  Object* blast = f.w.world->find("Blast");
  ASSERT_TRUE(blast);
  EXPECT_TRUE(blast->activeInHierarchy());
  EXPECT_TRUE(blast->getComponent<ParticleEffect>()->isPlaying());
}

}  // namespace
}  // namespace ovr::test
