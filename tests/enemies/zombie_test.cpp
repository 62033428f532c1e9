// The zombie's chase, its ten-frame wait after coming alive or touching the
// player, and the kill counted and paid once, through a world with physics
// and navigation. Contacts with the player are delivered as the physics
// system delivers them: before the frame's per-frame steps.
#include <gtest/gtest.h>

#include <string>

#include "enemies/HealthEnemeis.h"
#include "enemies/MoveZombei.h"
#include "flow/Cash.h"
#include "flow/Scoar.h"
#include "platform/animation.h"
#include "tests/support/game_world.h"

namespace ovr::test {
namespace {

struct ZombieWorld : GameWorld {
  ZombieWorld() : GameWorld(ENEMIES_CONTENT_DIR) {
    load("zombies");
    frames(1);  // everything came alive and ran its first frame
  }
  MoveZombei& zombie(int i = 0) { return component<MoveZombei>("Zombie" + std::to_string(i)); }
  NavAgent& agent(int i = 0) { return component<NavAgent>("Zombie" + std::to_string(i)); }
  bool attacking(int i = 0) {
    return component<AnimationController>("Zombie" + std::to_string(i)).getBool("ZombeiAttack");
  }
  Contact with(const std::string& path) {
    Contact c;
    c.otherObject = &object(path);
    return c;
  }
  // Frames until the zombie switches its agent on to chase; -1 if not within `limit`.
  int framesUntilChase(int limit) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (agent().enabled()) return n;
    }
    return -1;
  }
};

struct WaitCase {
  const char* name;
  int touchFrames;      // frames of contact with the player; 0: none
  int chaseAfterTouch;  // the frame, counted after the contact ended, on which the chase resumes
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class ZombieWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ZombieWait, StandsTenFramesFromItsStartOrFromTheTouchThenChases) {
  const WaitCase& c = GetParam();
  ZombieWorld w;
  // Frame 1 has run: a zombie stands for its first 10 frames and chases on its 11th.
  ASSERT_EQ(w.framesUntilChase(20), 10);
  EXPECT_FALSE(w.attacking());
  if (c.touchFrames == 0) return;
  w.frames(5);
  w.zombie().onContactBegin(w.with("Player"));
  EXPECT_FALSE(w.agent().enabled()) << "it stands where it touched the player";
  EXPECT_TRUE(w.attacking());
  w.frames(c.touchFrames);
  EXPECT_FALSE(w.agent().enabled()) << "no chase while touching";
  w.zombie().onContactEnd(w.with("Player"));
  EXPECT_EQ(w.framesUntilChase(30), c.chaseAfterTouch);
  EXPECT_FALSE(w.attacking()) << "the walk animation is back with the chase";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ZombieWait,
    ::testing::Values(WaitCase{"NoTouch", 0, 0},
                      // The 11th frame counted from the one on which the contact began.
                      WaitCase{"ThreeFrameTouch", 3, 8},
                      WaitCase{"TenFrameTouch", 10, 1},
                      WaitCase{"TwentyFrameTouch", 20, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ZombieWait, AChaseLockNeverChasesButStillAttacksAndDies) {
  ZombieWorld w;
  w.zombie().StopDIS = 1;
  EXPECT_EQ(w.framesUntilChase(40), -1);
  w.zombie().onContactBegin(w.with("Player"));
  w.frames(1);
  EXPECT_TRUE(w.attacking());
  w.component<HealthEnemeis>("Zombie0").health = 0;
  w.frames(2);
  EXPECT_EQ(Scoar::m_Score, 1);
  EXPECT_EQ(w.world->find("Zombie0"), nullptr);
}

TEST(ZombieWait, TouchingAnythingButThePlayerChangesNothing) {
  ZombieWorld w;
  w.frames(15);
  ASSERT_TRUE(w.agent().enabled());
  w.zombie().onContactBegin(w.with("Zombie1"));
  w.frames(1);
  EXPECT_TRUE(w.agent().enabled());
  EXPECT_FALSE(w.attacking());
  EXPECT_EQ(w.zombie().Stop, 0);
}

TEST(ZombieChase, WalksAfterThePlayerWhereverItIsNow) {
  ZombieWorld w;
  w.frames(20);
  w.object("Player").transform().setPosition({6, 0, 0});
  w.frames(150);
  Vec3 at = w.object("Zombie0").transform().position();
  Vec3 start{-2, 0, 6};
  EXPECT_LT(distance(at, Vec3{6, 0, 0}), distance(start, Vec3{6, 0, 0}) - 3) << "it closes in on the moved player";
}

struct KillCase {
  const char* name;
  int dying;  // zombies whose health empties on the same frame
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class ZombieKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(ZombieKill, CountsAndPaysOncePerZombieAndIsRemoved) {
  const int n = GetParam().dying;
  ZombieWorld w;
  w.frames(3);
  for (int i = 0; i < n; ++i) w.component<HealthEnemeis>("Zombie" + std::to_string(i)).health = -4;
  // The bar shows the empty health in the next frame step; the zombie sees it then or one frame later.
  w.frames(1);
  // Hits go on landing while the zombies die.
  for (int i = 0; i < n; ++i)
    if (Object* z = w.world->find("Zombie" + std::to_string(i))) z->getComponent<HealthEnemeis>()->health -= 10;
  w.frames(5);
  EXPECT_EQ(Scoar::m_Score, n);
  EXPECT_FLOAT_EQ(Cash::CashF, 500 + 100.0f * n);
  ASSERT_TRUE(w.store.hasKey("CashF"));
  EXPECT_FLOAT_EQ(w.store.getFloat("CashF"), 500 + 100.0f * n) << "stored right after the kill";
  EXPECT_EQ(w.countTagged("Enemy"), 2u - n);
}

INSTANTIATE_TEST_SUITE_P(Deaths, ZombieKill,
                         ::testing::Values(KillCase{"OneZombie", 1}, KillCase{"TwoOnTheSameFrame", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ovr::test
