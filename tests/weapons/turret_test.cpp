// The automatic turret and the target-seeking gun over the real turret template.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "tests/support/game_world.h"
#include "weapons/TurretController.h"
#include "weapons/rangeGan.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = WEAPONS_CONTENT_DIR;

struct Yard {
  GameWorld w{kContent, "turret_yard"};
  Yard() { w.frames(1); }
  TurretController& turret() { return w.component<TurretController>("Turret"); }
  bool firing() { return w.object("Turret").getComponent<AnimationController>()->getBool("isFiring"); }
  void walkerAt(Vec3 p) { w.object("Walker").transform().setPosition(p); }
};

TEST(Turret, TakesAnEnemyInItsVolumeAndFiresAtTheReloadRate) {
  Yard y;
  EXPECT_EQ(y.turret().target, nullptr);
  y.walkerAt({0, 1.1f, 5});
  y.w.frames(2);
  ASSERT_EQ(y.turret().target.get(), &y.w.object("Walker"));
  const float acquired = y.w.world->time().time;
  std::vector<float> shots;
  for (int i = 0; i < 200; ++i) {
    y.w.frames(1);
    if (y.firing()) shots.push_back(y.w.world->time().time);
  }
  ASSERT_GE(shots.size(), 2u);
  // The shipped turret reloads in 0.1 s: the first shot waits half a reload,
  // then at most one shot every reload.
  const float reload = 0.1f;
  EXPECT_GE(shots[0], acquired + 0.5f * reload - 0.02f);
  EXPECT_LE(shots[0], acquired + 0.5f * reload + 0.05f);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], reload - 1e-4f);
  EXPECT_TRUE(y.turret().canSee);
}

TEST(Turret, LetsGoWhenTheTargetLeavesTheVolume) {
  Yard y;
  y.walkerAt({0, 1.1f, 5});
  y.w.frames(2);
  ASSERT_TRUE(y.turret().target);
  y.walkerAt({0, 1.1f, 30});
  y.w.frames(2);
  EXPECT_EQ(y.turret().target, nullptr);
}

struct RangeCase {
  const char* name;
  std::optional<float> stored;
  float range;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SeekerRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SeekerRange, FollowsTheBoughtRange) {
  const RangeCase& c = GetParam();
  Yard y;
  if (c.stored) y.w.store.setFloat("Targetfier", *c.stored);
  y.w.frames(1);
  EXPECT_EQ(y.w.component<rangeGan>("Seeker").rangeGun1, c.range);
}

INSTANTIATE_TEST_SUITE_P(Stored, SeekerRange,
                         ::testing::Values(RangeCase{"NoKey", std::nullopt, 15}, RangeCase{"Zero", 0.0f, 25},
                                           RangeCase{"LastStep", 55.0f, 55}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Seeker, AimsAtTheNearestWithinRangeAndNeverRolls) {
  Yard y;
  rangeGan& seeker = y.w.component<rangeGan>("Seeker");
  // Near at 14, Far at 16 with range 15.
  y.w.frames(1, 0.1f);
  ASSERT_EQ(seeker.currentTarget(), &y.w.object("Near"));
  // Frames of 0.1 s and turn speed 10 turn the part fully in one frame.
  Vec3 f = y.w.object("Seeker/Part").transform().forward();
  EXPECT_NEAR(f.z, -1, 1e-3f);
  EXPECT_NEAR(y.w.object("Seeker/Part").transform().eulerAngles().z, 0, 1e-3f);
  // Once the near one goes, the far one is out of range.
  y.w.world->remove(y.w.object("Near"));
  y.w.seconds(0.6f);
  EXPECT_EQ(seeker.currentTarget(), nullptr);
  // Exactly at the range distance counts.
  y.w.object("Far").transform().setPosition({15, 0, -40});
  y.w.seconds(0.6f);
  EXPECT_EQ(seeker.currentTarget(), &y.w.object("Far"));
}

}  // namespace
}  // namespace ovr::test
