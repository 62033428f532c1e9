// Enemy health on any object that carries it: the bar, hits from "Bullet"
// bodies staying in its volume, the hit-sound spacing, the damage states of
// HealthEnemy and the destructible barrel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "enemies/HaethEnemeyBrg.h"
#include "enemies/HealthEnemeis.h"
#include "flow/haethEnemeyLevel.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "tests/support/game_world.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = ENEMIES_HEALTH_CONTENT_DIR;

// The level's enemy health is set after the scene is built but before the first frame, on which
// the ghost takes its starting health from it. Set after that frame, it would come too late.
struct Yard {
  GameWorld w{kContent, "enemy_yard"};
  explicit Yard(float levelHealth = 100) {
    haethEnemeyLevel::m_heathEnemy = levelHealth;
    w.frames(1);
  }
  HealthEnemeis& ghost() { return w.component<HealthEnemeis>("Ghost"); }
  float fill() { return w.component<Image>("Canvas/Bar").fillAmount(); }
  // Only moves the body. The contact begins or ends while later frames run, so callers step a few
  // frames before they look at its effect.
  void shotAt(Vec3 p) { w.object("Shot").transform().setPosition(p); }
};

TEST(EnemyHealth, StartsFromTheLevelsEnemyHealth) {
  Yard y(52);
  EXPECT_EQ(y.ghost().Health(), 52);
}

struct BarCase {
  const char* name;
  float health, max, fill;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class HealthBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(HealthBar, FillIsHealthOverMaximum) {
  const BarCase& c = GetParam();
  Yard y;
  y.ghost().health = c.health;
  y.ghost().MaxHeath = c.max;
  // The fields are written directly, so one frame has to run before the bar shows them.
  y.w.frames(1);
  EXPECT_FLOAT_EQ(y.fill(), c.fill);
}

// The fill stays within 0 to 1: 600 of 100 would be 6 and shows 1, and -7 of 100 shows 0.
// OwnMaximum, 30 of 60, would give 0.3 if the bar divided by a fixed 100.
INSTANTIATE_TEST_SUITE_P(Fill, HealthBar,
                         ::testing::Values(BarCase{"Half", 50, 100, 0.5f}, BarCase{"Full", 100, 100, 1},
                                           BarCase{"AboveMaximumShowsFull", 600, 100, 1},
                                           BarCase{"BelowMaximumFollows", 99, 100, 0.99f},
                                           BarCase{"ExactlyEmpty", 0, 100, 0},
                                           BarCase{"BelowZeroStaysEmpty", -7, 100, 0},
                                           BarCase{"OwnMaximum", 30, 60, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(EnemyHealth, BulletInsideTheVolumeTakesOnePlusBonusEveryFrame) {
  for (float bonus : {0.0f, 3.6f}) {
    Yard y;
    HealthEnemeis::AddDamge = bonus;
    y.shotAt({0, 0, 0});
    y.w.frames(3);
    ASSERT_TRUE(y.ghost().DamgeShotFier);
    // Read once the contact is established, so it doesn't matter how many of the first three
    // frames already cost health. With the 3.6 bonus the next 30 frames take 30 * 4.6 = 138, more
    // than the starting 100, so the loss must go on below zero.
    const float before = y.ghost().health;
    y.w.frames(30);
    EXPECT_NEAR(before - y.ghost().health, 30 * (1 + bonus), 1e-3f) << "bonus " << bonus;
    y.shotAt({0, 0, 40});
    y.w.frames(3);
    EXPECT_FALSE(y.ghost().DamgeShotFier);
    const float after = y.ghost().health;
    y.w.frames(10);
    EXPECT_EQ(y.ghost().health, after);
  }
}

// A bullet that bounces off the body, rather than sitting in its volume, takes
// 0.4 and the bonus once; anything not tagged "Bullet" takes nothing.
TEST(EnemyHealth, ABulletsContactTakesFourTenthsPlusBonusOnce) {
  struct Case {
    const char* toucher;
    float bonus, loss;
  };
  for (const Case c : {Case{"Shot", 0, 0.4f}, Case{"Shot", 3.6f, 4.0f}, Case{"Barrel", 3.6f, 0}}) {
    Yard y;
    HealthEnemeis::AddDamge = c.bonus;
    const float before = y.ghost().health;
    Contact contact;
    contact.otherObject = &y.w.object(c.toucher);
    y.ghost().onContactBegin(contact);
    EXPECT_NEAR(before - y.ghost().health, c.loss, 1e-4f) << c.toucher << ", bonus " << c.bonus;
  }
}

// tiemEnd serves as the sign that a sound was let through. A request one frame after the first
// leaves it unchanged, and one more than 0.6 seconds later moves it on.
TEST(EnemyHealth, HitSoundsCloserThanTheSpacingPlayOnce) {
  Yard y;
  y.w.seconds(1);
  HealthEnemeis& h = y.ghost();
  h.PlaySounad();
  y.w.frames(1);
  const float first = h.tiemEnd;
  EXPECT_GT(first, 0);
  h.PlaySounad();
  y.w.frames(1);
  EXPECT_EQ(h.tiemEnd, first);
  y.w.seconds(0.6f);
  h.PlaySounad();
  y.w.frames(1);
  EXPECT_GT(h.tiemEnd, first);
}

TEST(EnemyHealth, HirAndColliderSwitches) {
  Yard y;
  HealthEnemeis& h = y.ghost();
  h.Hir(12.5f);
  EXPECT_EQ(h.health, 87.5f);
  // Both switches act on this field, so it is filled in before they are called.
  h.collider = y.w.object("Ghost").getComponent<Collider>();
  h.StopCollider();
  EXPECT_FALSE(h.collider->enabled());
  h.GOCollider();
  EXPECT_TRUE(h.collider->enabled());
}

TEST(DamageStates, WoundFromFiftyDeathColourAndRemovalTwentyTwoSecondsOn) {
  Yard y;
  // A Ref turns false once its object is removed, so it can still be tested after the removal,
  // when a plain reference would dangle.
  Ref<Object> ghost = &y.w.object("Ghost");
  y.ghost().health = 51;
  y.w.frames(1);
  EXPECT_FALSE(y.w.component<HealthEnemeis>("Ghost").object().transform().find("Wound")->object().activeSelf());
  y.ghost().health = 50;
  y.w.frames(1);
  EXPECT_TRUE(ghost->transform().find("Wound")->object().activeSelf());
  y.ghost().health = 0;
  y.w.frames(1);
  EXPECT_EQ(ghost->transform().find("Skin")->object().getComponent<MeshRenderer>()->color, Color(0, 0, 0, 1));
  // Asking again every frame does not move the removal later.
  y.w.seconds(21.9f);
  EXPECT_TRUE(ghost);
  // 21.9 + 0.2 = 22.1 seconds, so the two checks bracket the removal at 22.
  y.w.seconds(0.2f);
  EXPECT_FALSE(ghost);
}

TEST(Barrel, BurnsFromOneHundredAndGoesTenSecondsAfterZero) {
  Yard y;
  Ref<Object> barrel = &y.w.object("Barrel");
  HaethEnemeyBrg& b = *barrel->getComponent<HaethEnemeyBrg>();
  Object& fire = *b.EffrctFerr;
  // A "Bullet" body entering its volume takes 1.
  y.shotAt({20, 0, 0});
  y.w.frames(3);
  // One point for the whole contact, though it lasts several frames: the barrel pays on entry,
  // while the ghost pays on every frame.
  EXPECT_EQ(b.Health, 149);
  // One point above the burning threshold, so a single Damege call is enough to light the fire.
  b.Health = 101;
  b.Damege();
  y.w.frames(1);
  EXPECT_TRUE(fire.activeSelf());
  b.Health = 0;
  y.w.seconds(9.9f);
  EXPECT_TRUE(barrel);
  y.w.seconds(0.2f);
  EXPECT_FALSE(barrel);
}

}  // namespace
}  // namespace ovr::test
