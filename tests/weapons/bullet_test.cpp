// The player's bullet template: travel per frame, lifetime, and the damage of
// one contact with an enemy body, with and without the bought bonus.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "enemies/HealthEnemeis.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/ui.h"
#include "tests/support/game_world.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPlayer.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = WEAPONS_CONTENT_DIR;

struct Range {
  GameWorld w{kContent, "bullet_range"};
  explicit Range(float enemyHealth = 100) {
    haethEnemeyLevel::m_heathEnemy = enemyHealth;
    w.frames(1);
  }
  Object& shoot(Vec3 from, float yaw) {
    return *w.world->spawn(*w.world->templateObject("bullet"), from, Quat::euler(0, yaw, 0));
  }
  HealthEnemeis& enemy() { return w.component<HealthEnemeis>("Zombie"); }
};

struct TravelCase {
  const char* name;
  int fps;
  int frames;
};
void PrintTo(const TravelCase& c, std::ostream* os) { *os << c.name; }

class BulletTravel : public ::testing::TestWithParam<TravelCase> {};

TEST_P(BulletTravel, OneUnitPerFrameWhateverTheFrameRate) {
  const TravelCase& c = GetParam();
  Range r;
  Object& b = r.shoot({0, 0, 0}, 180);  // away from the enemy
  Ref<Object> bullet = &b;
  r.w.frames(c.frames, 1.0f / static_cast<float>(c.fps));
  ASSERT_TRUE(bullet);
  Vec3 p = bullet->transform().position();
  EXPECT_NEAR(p.z, -static_cast<float>(c.frames), 1e-3f);
  EXPECT_NEAR(p.x, 0, 1e-3f);
  // The jitter runs along the up axis only, at most 0.1 a frame.
  EXPECT_LE(std::fabs(p.y), 0.1f * static_cast<float>(c.frames));
}

INSTANTIATE_TEST_SUITE_P(Rates, BulletTravel,
                         ::testing::Values(TravelCase{"Sixty", 60, 60}, TravelCase{"Thirty", 30, 30},
                                           TravelCase{"SlowFrames", 5, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BulletLife, GoneFourSecondsAfterItsFirstFrame) {
  Range r;
  Ref<Object> bullet = &r.shoot({0, 0, 0}, 180);
  r.w.seconds(3.95f);
  EXPECT_TRUE(bullet);
  r.w.seconds(0.1f);
  EXPECT_FALSE(bullet);
}

struct DamageCase {
  const char* name;
  std::optional<float> storedBonus;  // "Bulletfier211"
  float healthBonus;                 // HealthEnemeis.AddDamge, this run's purchases
  float removed;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BulletDamage : public ::testing::TestWithParam<DamageCase> {};

// The template carries BulletPlayer and the tag "Bullet": both rules count the contact.
TEST_P(BulletDamage, OneContactRemovesBothShares) {
  const DamageCase& c = GetParam();
  Range r;
  if (c.storedBonus) r.w.store.setFloat("Bulletfier211", *c.storedBonus);
  HealthEnemeis::AddDamge = c.healthBonus;
  r.shoot({0, 0, 5}, 0);
  r.w.frames(20);
  EXPECT_NEAR(r.enemy().health, 100 - c.removed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Bonus, BulletDamage,
    ::testing::Values(DamageCase{"NoUpgrade", std::nullopt, 0, 1 + 0.4f},
                      DamageCase{"LastStepStored", 5.0f, 0, 6 + 0.4f},
                      DamageCase{"BoughtThisRun", 3.6f, 3.6f, 4.6f + 4.0f},
                      DamageCase{"FirstStepStored", 0.2f, 0, 1.2f + 0.4f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BulletDamage, StoredBonusReachesTheGlobalEveryFrame) {
  Range r;
  r.w.store.setFloat("Bulletfier211", 2);
  r.shoot({0, 0, -50}, 180);
  r.w.frames(2);
  EXPECT_EQ(BulletPlayer::AddDamge, 2);
  // A missing key leaves the last value.
  r.w.store.deleteKey("Bulletfier211");
  r.w.frames(2);
  EXPECT_EQ(BulletPlayer::AddDamge, 2);
}

TEST(BulletDamage, BulletsEmptyTheEnemysBar) {
  Range r(2.8f);
  r.shoot({0, 0, 5}, 0);
  r.w.frames(20);
  EXPECT_GT(r.w.component<Image>("Canvas/Bar").fillAmount(), 0);
  r.shoot({0, 0, 5}, 0);
  r.w.frames(20);
  EXPECT_LE(r.enemy().health, 0);
  EXPECT_EQ(r.w.component<Image>("Canvas/Bar").fillAmount(), 0);
}

// damge() takes 1 from what the last sideways ray hit: the ray runs along the
// bullet's right axis from where the frame left it, and another bullet in the
// way stops it there (bullets pass through each other, not through the ray).
TEST(BulletProbe, DamgeHitsWhatTheLastSidewaysRayHit) {
  for (bool blocked : {false, true}) {
    Range r;
    // Flying along +x, its right axis is -z: towards the enemy at z = 10, once at x = 0.
    Object& shot = r.shoot({-1, 0, 15}, 90);
    if (blocked) {
      // Nose down, it stands two units tall across the ray where the physics world last saw it.
      r.w.world->spawn(*r.w.world->templateObject("bullet"), {0, 0, 12.5f}, Quat::euler(90, 90, 0));
    }
    r.w.frames(1);
    const size_t lines = r.w.log.lines().size();
    auto* bullet = shot.getComponent<Bullet>();
    bullet->damge();
    if (blocked) {
      EXPECT_FLOAT_EQ(r.enemy().health, 100) << "the ray stopped at the other bullet";
      EXPECT_FALSE(bullet->headShoot);
      EXPECT_EQ(r.w.log.lines().size(), lines);
    } else {
      EXPECT_FLOAT_EQ(r.enemy().health, 99);
      EXPECT_EQ(bullet->headShoot.get(), &r.enemy());
      ASSERT_EQ(r.w.log.lines().size(), lines + 1);
      EXPECT_EQ(r.w.log.lines().back(), "Dameg");
    }
  }
}

}  // namespace
}  // namespace ovr::test
