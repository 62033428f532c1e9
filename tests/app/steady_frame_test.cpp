// A steady frame of the real level allocates nothing: every allocation of the
// process is counted (operator new, the C libraries, the blocks Bullet's pool
// takes from the system). Steady means the crowd has reached its
// size: the fire held until the bullets' population has settled, a thousand
// zombies walking, the level's cars driving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "app/pooled_heaps.h"
#include "bench/heap_counter.h"
#include "enemies/Herth.h"
#include "flow/LevelManeger.h"
#include "flow/Scoar.h"
#include "vehicles/RaceDirector.h"
#include "vehicles/RacePilot.h"
#include "vehicles/movecar.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

constexpr float kFrame = 1.0f / 60;

class SteadyFrame : public ::testing::Test {
 protected:
  explicit SteadyFrame(const char* scene = "Scene3", int level = 1) {
    options.headless = true;
    options.scene = scene;
    options.level = level;
    options.content = GAME_CONTENT_DIR;
    // A folder of its own, so tests run at once (here or in another checkout) share no store.
    std::string folder = ::testing::TempDir() + "/steady_frame.XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder under " + ::testing::TempDir());
    options.store = folder + "/store.db";
    options.log = folder + "/game.log";
    host = std::make_unique<GameHost>(options);
    host->loadFirstScene();
  }
  ~SteadyFrame() override { buttenFier::FireButten = false; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      host->world().frame(kFrame);
      host->world().inputState().beginFrame();
    }
  }
  // One frame, then its changes saved, as the game's loop saves them.
  void frameAndSave() {
    frames(1);
    ASSERT_TRUE(host->store().commitFrame()) << host->store().lastError();
  }
  // The most any one of `n` frames allocated.
  long long mostAllocatedInAFrame(int n) {
    long long most = 0;
    for (int i = 0; i < n; ++i) {
      bench::HeapCount count;
      frames(1);
      most = std::max(most, count.allocations());
    }
    return most;
  }

  // Plays frames `from` to `to` (counted from the load) and gives the first
  // that allocated, or -1.
  int firstAllocatingFrame(int from, int to) {
    for (int i = from; i < to; ++i) {
      bench::HeapCount count;
      frames(1);
      if (count.allocations() > 0) return i;
    }
    return -1;
  }

  AppOptions options;
  std::unique_ptr<GameHost> host;
};

// The count would miss nothing: an allocation of the standard library and one of a C library both count.
TEST(HeapCount, SeesOperatorNewAndTheCLibrary) {
  bench::HeapCount count;
  auto text = std::make_unique<std::string>(100, 'x');
  char* copy = strdup(text->c_str());
  EXPECT_GE(count.allocations(), 2);
  std::free(copy);
}

TEST_F(SteadyFrame, FireHeldWithTheBulletsSettledAllocatesNothing) {
  buttenFier::FireButten = true;
  // Four seconds of fire: from then on as many bullets are removed as are spawned
  // (the first gun's two a frame).
  frames(4 * 60 + 30);
  std::vector<Object*> bullets;
  host->world().findAllWithTag("Bullet", bullets);
  ASSERT_GT(bullets.size(), 450u);
  EXPECT_EQ(mostAllocatedInAFrame(30), 0);
}

// A bullet lives four seconds; past the first volley's settling, every later
// frame both spawns bullets (reusing retired copies) and removes them, and
// those reused copies must in turn be kept for reuse, or each second
// generation is built afresh. Ten lifetimes are counted, with the level's
// zombies spawning every three seconds and dying under the fire, up to
// shortly before the fifteenth kill ends the level.
TEST_F(SteadyFrame, FireHeldOverTwoBulletLifetimesAllocatesNothing) {
  buttenFier::FireButten = true;
  frames(270);
  EXPECT_EQ(firstAllocatingFrame(270, 2700), -1);
}

// The fifteenth kill ends level 1 in play: the next level's arrangement comes
// alive (its traffic's cars, their wheels and routes), the walkable geometry is
// gathered again and the navigation mesh baked again on the worker thread, and
// the level's stars and the next level's key are saved for the first time in
// this store. Each frame's changes are saved as the game saves them.
TEST_F(SteadyFrame, FireHeldThroughTheLevelsEndAllocatesNothing) {
  buttenFier::FireButten = true;
  for (int i = 0; i < 270; ++i) frameAndSave();
  int firstAllocating = -1, levelEndedAt = -1, killsAtTheEnd = 0;
  // Past the new mesh taking over, ten frames after the change.
  for (int i = 270; i < 3300 && (levelEndedAt < 0 || i < levelEndedAt + 60); ++i) {
    bench::HeapCount count;
    frameAndSave();
    if (count.allocations() > 0 && firstAllocating < 0) firstAllocating = i;
    if (levelEndedAt < 0 && LevelManeger::LevelF == 1) levelEndedAt = i, killsAtTheEnd = Scoar::m_Score;
  }
  ASSERT_GE(levelEndedAt, 0) << "level 1 did not end within 3,300 frames";
  EXPECT_EQ(killsAtTheEnd, 15);
  EXPECT_TRUE(host->store().hasKey("LevelF1"));
  EXPECT_EQ(firstAllocating, -1);
}

TEST_F(SteadyFrame, AThousandZombiesWalkingAllocateNothing) {
  Object* zombie = host->world().templateObject("zombie");
  ASSERT_NE(zombie, nullptr);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-25, 25), z(4, 28);
  for (int i = 0; i < 1000; ++i) host->world().spawn(*zombie, {x(rng), 0.1f, z(rng)}, Quat::euler(0, 180, 0));
  frames(30);
  EXPECT_EQ(mostAllocatedInAFrame(20), 0);
}

// Zombies chasing a player who stands off the walkable mesh are refused a
// destination every frame; the refusal is written into a kept message.
TEST_F(SteadyFrame, ZombiesChasingAPlayerOffTheMeshAllocateNothing) {
  Object* player = host->world().findWithTag("Player");
  ASSERT_NE(player, nullptr);
  Object* zombie = host->world().templateObject("zombie");
  ASSERT_NE(zombie, nullptr);
  for (int i = 0; i < 40; ++i) host->world().spawn(*zombie, {-20.0f + i, 0.1f, 20}, Quat::euler(0, 180, 0));
  frames(30);
  // High above the level: no point of the mesh is near.
  player->transform().setPosition({0, 400, 0});
  frames(5);
  EXPECT_EQ(mostAllocatedInAFrame(20), 0);
}

TEST_F(SteadyFrame, TheLevelsCarsDrivingAllocateNothing) {
  // The player's car pulls away; the road's traffic drives its waypoints.
  int cars = 0;
  host->world().forEachComponent([&cars](Component& c) {
    if (auto* car = dynamic_cast<movecar*>(&c)) {
      car->UpMove();
      ++cars;
    }
    return true;
  });
  ASSERT_GT(cars, 0);
  // Past the first second, when the adverts have loaded.
  frames(90);
  EXPECT_EQ(mostAllocatedInAFrame(20), 0);
}

// The cash and the kills are saved in the frame they change: once each key has
// been written, writing it again (the page cache, the statements' registers)
// reuses the memory of the last write.
TEST_F(SteadyFrame, SavingChangedCashAndKillsAllocatesNothing) {
  SqliteStore& store = host->store();
  auto save = [&store](int i) {
    store.setFloat("CashF", 100.0f + static_cast<float>(i));
    store.setInt("Scoar.m_Score", i);
    return store.commitFrame();
  };
  ASSERT_TRUE(save(0));
  bench::HeapCount count;
  for (int i = 1; i <= 50; ++i) ASSERT_TRUE(save(i)) << store.lastError();
  EXPECT_EQ(count.allocations(), 0);
  // What was saved is what was set last.
  EXPECT_EQ(store.getInt("Scoar.m_Score"), 50);
  EXPECT_FLOAT_EQ(store.getFloat("CashF"), 150.0f);
}

// A key written for the first time (a level's first stars, the next level's
// key, the first cash of a fresh store) is saved in the frame it is set.
TEST_F(SteadyFrame, SavingKeysWrittenForTheFirstTimeAllocatesNothing) {
  SqliteStore& store = host->store();
  store.setInt("Scoar.m_Score", 1);
  ASSERT_TRUE(store.commitFrame());
  char key[40];
  bench::HeapCount count;
  for (int i = 0; i < 100; ++i) {
    std::snprintf(key, sizeof key, "LevelStarsOfAVeryLongName%d", i);
    store.setInt(key, i % 4);
    ASSERT_TRUE(store.commitFrame()) << store.lastError();
  }
  const long long allocations = count.allocations();
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(store.getInt("LevelStarsOfAVeryLongName0"), 0);
  EXPECT_EQ(store.getInt("LevelStarsOfAVeryLongName99"), 3);
  EXPECT_EQ(store.getInt("LevelStarsOfAVeryLongName42"), 2);
}

class SteadyLevel20Frame : public SteadyFrame {
 protected:
  SteadyLevel20Frame() : SteadyFrame("Scene3", 20) {}
};

// Level 20 held with the fire until the player falls: kills (the first cash of
// this fresh store), a medkit flattened (its shape refused, the fault logged),
// the defeat menu's interstitial asked for and loaded (its events logged), the
// shop's offer written. Each frame's changes are saved as the game saves them.
TEST_F(SteadyLevel20Frame, FireHeldToTheDefeatAllocatesNothing) {
  buttenFier::FireButten = true;
  for (int i = 0; i < 270; ++i) frameAndSave();
  int firstAllocating = -1, fellAt = -1;
  // The fall comes in the eighth second; the kills by the bullets still flying
  // and the interstitial's load come after it.
  for (int i = 270; i < 2400; ++i) {
    bench::HeapCount count;
    frameAndSave();
    if (count.allocations() > 0 && firstAllocating < 0) firstAllocating = i;
    if (fellAt < 0 && Herth::m_Haelth <= 0) fellAt = i;
  }
  ASSERT_GE(fellAt, 0) << "the player did not fall within 2,400 frames";
  // The paths the run must have taken: the flattened medkit's refused shape and an advert's load.
  const auto& lines = host->log().lines();
  auto logged = [&lines](std::string_view start) {
    return std::any_of(lines.begin(), lines.end(), [start](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_TRUE(logged("PHYSICS: setScale: collider "));
  EXPECT_TRUE(logged("HandleAdLoaded event received"));
  EXPECT_GT(Scoar::m_Score, 0);
  EXPECT_TRUE(host->store().hasKey("CashF"));
  EXPECT_EQ(firstAllocating, -1);
}

class SteadyTownFrame : public SteadyFrame {
 protected:
  SteadyTownFrame() : SteadyFrame("Town") {}
};

// A minute of the Town as it plays by itself: its soldiers' guns fire in
// volleys, more of them at once than before, each placing a pair of marks a frame.
TEST_F(SteadyTownFrame, AMinuteOfTheTownAllocatesNothing) {
  frames(300);
  EXPECT_EQ(firstAllocatingFrame(300, 3900), -1);
}

class SteadyRaceFrame : public SteadyFrame {
 protected:
  SteadyRaceFrame() : SteadyFrame("Race") {}
};

TEST_F(SteadyRaceFrame, TheRaceUnderWayAllocatesNothing) {
  // The QA pilot drives the player's car (the runner's developer settings are on);
  // the rivals drive their route; the clock, the places and the arrow follow them.
  RacePilot* pilot = nullptr;
  RaceDirector* race = nullptr;
  host->world().forEachComponent([&](Component& c) {
    if (auto* p = dynamic_cast<RacePilot*>(&c)) pilot = p;
    if (auto* d = dynamic_cast<RaceDirector*>(&c)) race = d;
    return true;
  });
  ASSERT_NE(pilot, nullptr);
  ASSERT_NE(race, nullptr);
  frames(2);
  pilot->Engage();
  // Past the countdown and the jostle of the start, when the field has spread out.
  frames(23 * 60);
  ASSERT_TRUE(race->started);
  // Ten seconds: past two checkpoints of the player's and the rivals'.
  EXPECT_EQ(mostAllocatedInAFrame(600), 0);
}

}  // namespace
}  // namespace ovr

int main(int argc, char** argv) {
  // Before anything allocates, as the game's own main does.
  ovr::usePooledHeaps();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
