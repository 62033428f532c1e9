// The player's health: the damage of each attack tag, the hit flash, the
// low-health overlay, the defeat objects and the hurt sound.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "enemies/Herth.h"
#include "platform/ui.h"
#include "tests/support/game_world.h"
#include "weapons/EffectBulletDameg.h"

namespace ovr::test {
namespace {

const std::filesystem::path kContent = ENEMIES_HEALTH_CONTENT_DIR;

struct Yard {
  GameWorld w{kContent, "player_yard"};
  Yard() { w.frames(1); }
  Herth& herth() { return w.component<Herth>("Player"); }
  bool imageShown(const std::string& path) { return w.component<Image>(path).enabled(); }
  // The attacker walks into the player's volume and out again: one entry.
  void attack(const std::string& tag) {
    Object& a = w.object("Attacker");
    // Tagged before the move, because the damage is chosen by the tag carried when the contact
    // begins.
    a.setTag(tag);
    a.transform().setPosition({0, 0, 0});
    w.frames(2);
  }
  // Needed between two attacks: an attacker still inside makes no new entry, so the next attack
  // would cost nothing.
  void retreat() {
    w.object("Attacker").transform().setPosition({0, 0, 30});
    w.frames(2);
  }
};

struct AttackCase {
  const char* name;
  const char* tag;
  int entries;
  float health;
  // Whether the flash shows after the first entry.
  bool flash;
};
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class PlayerDamage : public ::testing::TestWithParam<AttackCase> {};

TEST_P(PlayerDamage, EachEntryTakesTheDamageOfItsTag) {
  const AttackCase& c = GetParam();
  Yard y;
  for (int i = 0; i < c.entries; ++i) {
    y.attack(c.tag);
    // Checked while the attacker is still inside, before the periodic reset has had more frames in
    // which to clear the flash.
    if (i == 0) {
      EXPECT_EQ(y.imageShown("Canvas/Flash"), c.flash);
    }
    y.retreat();
  }
  EXPECT_EQ(y.herth().Haelth, c.health);
  // The component's own health changes with the hit; this frame lets the static copy and the
  // slider catch up.
  y.w.frames(1);
  EXPECT_EQ(Herth::m_Haelth, c.health);
  EXPECT_EQ(y.w.component<Slider>("Canvas/Health").value(), c.health);
}

// Health starts at 300. A bullet takes 1, a zombie attack 50 and the boss 200, so four zombie
// attacks, 4 * 50, leave the same 100 as one boss hit.
INSTANTIATE_TEST_SUITE_P(Tags, PlayerDamage,
                         ::testing::Values(AttackCase{"EnemyBullet", "BulletEnemy", 1, 299, false},
                                           AttackCase{"ZombieAttack", "ZombieAttack", 1, 250, true},
                                           AttackCase{"BossZombie", "ZombieBoos", 1, 100, true},
                                           AttackCase{"FourZombieAttacksAsOneBoss", "ZombieAttack", 4, 100, true},
                                           AttackCase{"OtherTag", "Untagged", 1, 300, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerDamage, StayingInsideCountsOnce) {
  Yard y;
  y.attack("ZombieAttack");
  y.w.frames(30);
  EXPECT_EQ(y.herth().Haelth, 250);
}

// The limit itself counts as low: 299 and 251 keep the overlay hidden, and 250 shows it.
TEST(PlayerHealth, LowHealthOverlayFromTwoHundredFifty) {
  Yard y;
  y.attack("BulletEnemy");
  EXPECT_FALSE(y.imageShown("Canvas/Low"));
  y.retreat();
  y.herth().Haelth = 251;
  y.w.frames(1);
  EXPECT_FALSE(y.imageShown("Canvas/Low"));
  y.herth().Haelth = 250;
  y.w.frames(1);
  EXPECT_TRUE(y.imageShown("Canvas/Low"));
}

TEST(PlayerHealth, HitFlashGoesAtThePeriodicReset) {
  Yard y;
  y.attack("ZombieAttack");
  EXPECT_TRUE(y.imageShown("Canvas/Flash"));
  // The reset runs on its own period, so the flash may last less than this. The attacker is still
  // inside, which doesn't keep the flash up.
  y.w.seconds(0.6f);
  EXPECT_FALSE(y.imageShown("Canvas/Flash"));
}

TEST(PlayerHealth, SixZombieAttacksSwitchTheDefeatObjects) {
  Yard y;
  // The order in the array matters: defeat shows the first and third objects and hides the second.
  Object& defeat = *y.w.component<Herth>("Player").Damege[0];
  Object& hud = *y.w.component<Herth>("Player").Damege[1];
  Object& gameOver = *y.w.component<Herth>("Player").Damege[2];
  // The third object is hidden from the first frame.
  EXPECT_FALSE(gameOver.activeSelf());
  // Five attacks take 250 and leave 50, just short of defeat; the sixth brings health to exactly
  // 0.
  for (int i = 0; i < 5; ++i) {
    y.attack("ZombieAttack");
    y.retreat();
  }
  EXPECT_FALSE(defeat.activeSelf());
  y.attack("ZombieAttack");
  EXPECT_EQ(y.herth().Haelth, 0);
  EXPECT_TRUE(defeat.activeSelf());
  EXPECT_FALSE(hud.activeSelf());
  EXPECT_TRUE(gameOver.activeSelf());
  // Hits go on after defeat.
  y.retreat();
  y.attack("BulletEnemy");
  y.w.frames(1);
  // Health isn't held at zero: the bullet takes it from 0 to -1, and the static copy follows.
  EXPECT_EQ(Herth::m_Haelth, -1);
}

// The sound component came alive after the player's health, so it runs after
// it in the frame: the flag still has to be up when it looks.
TEST(HurtSound, PlaysOnAHitAndTheFlagDropsAfterTheFrame) {
  Yard y;
  EffectBulletDameg& sound = y.w.component<EffectBulletDameg>("HurtSound");
  // Half a second without a hit leaves tiemEnd at 0, so a later positive value can only come from
  // the attack.
  y.w.seconds(0.5f);
  EXPECT_EQ(sound.tiemEnd, 0);
  y.attack("BulletEnemy");
  EXPECT_GT(sound.tiemEnd, 0);
  EXPECT_FALSE(EffectBulletDameg::EffectFier);
}

TEST(HurtSound, TwoHitsCloserThanTheSpacingPlayOnce) {
  Yard y;
  EffectBulletDameg& sound = y.w.component<EffectBulletDameg>("HurtSound");
  y.w.seconds(0.5f);
  y.attack("BulletEnemy");
  const float first = sound.tiemEnd;
  // Two frames out and two back in put the hits about four frames apart, roughly 0.07 seconds,
  // well within the spacing.
  y.retreat();
  y.attack("BulletEnemy");
  EXPECT_EQ(sound.tiemEnd, first);
  // The spacing holds back only the sound; both hits still cost health, 300 - 2 = 298.
  EXPECT_EQ(y.herth().Haelth, 298);
}

}  // namespace
}  // namespace ovr::test
