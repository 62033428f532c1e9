/*
 * Drives walking agents, path queries and mesh rebuilds through a whole world stepped 0.02 s a
 * frame. A walking test runs one frame after the load, gives the agent a goal and then reads the
 * object's own Transform, so agent, system and scene are checked together. The rebuild tests
 * change static colliders between frames and look at the next path's length and the rebuild count.
 * The last tests put a scene and a baked mesh side by side in temporary files to see which of them
 * the mesh comes from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/physics.h"
#include "tests/engine/navigation/navigation_test_world.h"
#include "tests/support/overrun_run.h"

namespace ovr::test {
namespace {

// Start and goal are 10 apart in a straight line. A way round a wall end at x = 5 takes at least 2
// * hypot(5, 5) = 14.1, so the tests read a length under 10.5 as straight through and one over 13
// as a detour.
constexpr Vec3 kStart{0, 0, -5};
constexpr Vec3 kGoal{0, 0, 5};

// Inside the wall of wall.json (10 x 1 across, centred on the origin), widened by the agent's radius.
bool insideWall(Vec3 p) { return std::abs(p.x) < 5.2f && std::abs(p.z) < 0.7f; }

// Leaves height out, so a difference in y between the body and the goal does not count as
// distance.
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(NavAgent, WalksRoundAnObstacleFacingItsWayAndStopsAtItsStoppingDistance) {
  NavigationTestWorld t;
  t.load("wall");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.setDestination(kGoal));
  bool faced = false, crossed = false;
  // Ends at arrival or after 400 frames (8 s), so an agent that gets stuck fails the assertion
  // below instead of looping forever.
  for (int i = 0; i < 400 && !agent.hasArrived(); ++i) {
    t.frames(1);
    EXPECT_FALSE(insideWall(body.position())) << "frame " << i << " at x " << body.position().x;
    Vec3 v = agent.velocity();
    // Only speeds above 2 count, because a slow or zero velocity gives no useful direction. A dot
    // product of 0.98 means the object faces within about 11 degrees of its travel.
    if (Vec3 flat{v.x, 0, v.z}; flat.length() > 2.0f && dot(body.forward(), flat.normalized()) > 0.98f) faced = true;
    crossed = crossed || body.position().z > 0;
  }
  ASSERT_TRUE(agent.hasArrived());
  EXPECT_TRUE(crossed);
  EXPECT_TRUE(faced) << "the object turns towards its direction of travel";
  EXPECT_NEAR(flatDistance(body.position(), kGoal), 1.0f, 0.15f);
  EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
  // A further 0.6 s shows that the agent neither slides on nor creeps towards the goal after
  // arriving.
  t.frames(30);
  EXPECT_LT(agent.velocity().length(), 0.05f);
  EXPECT_NEAR(flatDistance(body.position(), kGoal), 1.0f, 0.15f) << "it stays where it stopped";
}

TEST(NavAgent, SwitchedOffStandsWhereItIsAndWalksOnWhenSwitchedBackOn) {
  NavigationTestWorld t;
  t.load("open");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  ASSERT_TRUE(agent.setDestination(kGoal));
  t.frames(40);
  agent.setEnabled(false);
  // The held position is taken one frame after the switch, so that the switch has been through a
  // frame before anything is compared with it.
  t.frames(1);
  const Vec3 held = body.position();
  // Guards the test itself: an agent that never set off would also pass the check for standing
  // still.
  ASSERT_GT(held.z, kStart.z + 1.0f) << "it was walking";
  t.frames(60);
  EXPECT_NEAR(distance(body.position(), held), 0.0f, 1e-4f);
  // Exactly zero: a disabled agent has no braking phase left to finish, unlike the stopped one in
  // the next test.
  EXPECT_EQ(agent.velocity().length(), 0.0f);
  EXPECT_FALSE(agent.hasArrived());

  agent.setEnabled(true);
  t.frames(200);
  EXPECT_TRUE(agent.hasArrived()) << "the destination was kept";
  EXPECT_NEAR(flatDistance(body.position(), kGoal), 1.0f, 0.15f);
}

TEST(NavAgent, StoppedKeepsItsDestinationAndResumes) {
  NavigationTestWorld t;
  t.load("open");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  ASSERT_TRUE(agent.setDestination(kGoal));
  t.frames(40);
  agent.setStopped(true);
  // 1.2 s for braking; a position taken right after setStopped would still change and fail the
  // comparison.
  t.frames(60);  // brakes, then stands
  const Vec3 held = body.position();
  t.frames(20);
  EXPECT_LT(distance(body.position(), held), 1e-3f);
  EXPECT_TRUE(agent.isStopped());
  agent.setStopped(false);
  t.frames(200);
  EXPECT_TRUE(agent.hasArrived());
}

TEST(NavAgent, DestinationOffTheMeshIsRefusedAndTheAgentKeepsItsCourse) {
  NavigationTestWorld t;
  t.load("open");
  NavAgent& agent = t.agent("Walker");
  t.frames(1);
  ASSERT_TRUE(agent.setDestination(kGoal));
  // Both refusals come while a good destination is set, so they also show that a failed call
  // leaves the earlier one in place. The second point lies over the ground in x and z, so only its
  // height can rule it out.
  EXPECT_FALSE(agent.setDestination({60, 0, 60})) << "far beyond the ground";
  EXPECT_FALSE(agent.setDestination({0, 30, 0})) << "high above it";
  EXPECT_NEAR(distance(agent.destination(), kGoal), 0.0f, 0.2f);
  t.frames(200);
  EXPECT_TRUE(agent.hasArrived());
}

TEST(NavAgent, MovingTheObjectByHandTeleportsTheAgent) {
  NavigationTestWorld t;
  t.load("open");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  // Written between frames, as game code would do it. The next frame must take the new place over
  // and not pull the object back to where the agent was.
  body.setPosition({8, 0, 8});
  t.frames(1);
  EXPECT_LT(flatDistance(body.position(), {8, 0, 8}), 0.05f);
  ASSERT_TRUE(agent.setDestination({8, 0, -8}));
  t.frames(300);
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_NEAR(flatDistance(body.position(), {8, 0, -8}), 1.0f, 0.15f);
}

TEST(NavigationQueries, SampleAndPathOverTheSceneMesh) {
  NavigationTestWorld t;
  t.load("wall");
  auto* queries = t.world->service<NavigationQueries>();
  ASSERT_NE(queries, nullptr);
  Vec3 onMesh;
  // No frame has run since the load, so the queries must already have a mesh to answer from. The
  // point is half a unit above the ground, within the search distance of 1.
  EXPECT_TRUE(queries->samplePosition({3, 0.5f, 3}, 1.0f, onMesh));
  EXPECT_NEAR(onMesh.y, 0.0f, 0.15f);
  EXPECT_FALSE(queries->samplePosition({40, 0, 40}, 1.0f, onMesh));
  NavMeshPath path;
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, path));
  EXPECT_GT(path.length, 13.0f) << "round the wall, not through it";
  // A path that bends needs at least three points: two ends and a turn.
  EXPECT_GE(path.corners.size(), 3u);
}

// The scene's static colliders change after the mesh was made (a level shows
// its next arrangement): the mesh is made again before the agents move on.

// gate.json's wall, switched off from the start (so not found by its path).
Object& gateWall(NavigationTestWorld& t) { return t.object("Gate").transform().children()[0]->object(); }

TEST(NavMeshRebuild, AWallSwitchedOnInFrontOfAWalkingAgentIsWalkedRound) {
  NavigationTestWorld t;
  t.load("gate");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  ASSERT_TRUE(agent.setDestination(kGoal));
  t.frames(10);
  // These two checks make sure the wall appears ahead of the agent and across its way; otherwise
  // it could pass without any new path.
  ASSERT_LT(body.position().z, -1.5f) << "still short of where the wall goes";
  ASSERT_LT(std::abs(body.position().x), 0.5f) << "walking straight at it";

  gateWall(t).setActive(true);
  bool crossed = false;
  for (int i = 0; i < 400 && !agent.hasArrived(); ++i) {
    t.frames(1);
    EXPECT_FALSE(insideWall(body.position())) << "frame " << i << " at x " << body.position().x;
    crossed = crossed || body.position().z > 0;
  }
  EXPECT_TRUE(agent.hasArrived()) << "the destination was kept";
  EXPECT_TRUE(crossed);
  // The mesh made for the load is not in this count; only the one made for the switched wall is.
  EXPECT_EQ(t.navigation.rebuildCount(), 1);
}

// One way of changing the scene's colliders. The change is a plain function pointer, so the
// lambdas given for it cannot capture anything and get the world as their argument.
struct RebuildCase {
  const char* name;
  const char* scene;
  void (*change)(NavigationTestWorld&);
  bool wallAfter;  // whether the path has to go round the wall afterwards
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RebuildCase;
// failures then show the case's name instead of its bytes.
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class NavMeshRebuildOn : public ::testing::TestWithParam<RebuildCase> {};

// Measures the same path before and after the change. wallAfter decides both expectations: when
// the wall appears, the first path must be the short one, and when it goes, the long one.
TEST_P(NavMeshRebuildOn, TheNextPathSeesTheChangeAndTheMeshIsMadeOnce) {
  NavigationTestWorld t;
  t.load(GetParam().scene);
  t.frames(1);
  auto* queries = t.world->service<NavigationQueries>();
  NavMeshPath before, after;
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, before));
  GetParam().change(t);
  t.frames(2);
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, after));
  if (GetParam().wallAfter) {
    EXPECT_LT(before.length, 10.5f);
    EXPECT_GT(after.length, 13.0f) << "round the wall";
  } else {
    EXPECT_GT(before.length, 13.0f);
    EXPECT_LT(after.length, 10.5f) << "straight through where the wall was";
  }
  t.frames(5);
  EXPECT_EQ(t.navigation.rebuildCount(), 1) << "once for the change, not on every frame";
  EXPECT_TRUE(t.agent("Walker").isOnNavMesh());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NavMeshRebuildOn,
    ::testing::Values(
        RebuildCase{"ObjectSwitchedOn", "gate", [](NavigationTestWorld& w) { gateWall(w).setActive(true); }, true},
        RebuildCase{"ObjectSwitchedOff", "wall", [](NavigationTestWorld& w) { w.object("Wall").setActive(false); },
                    false},
        RebuildCase{"ColliderSwitchedOff", "wall",
                    [](NavigationTestWorld& w) { w.object("Wall").getComponent<BoxCollider>()->setEnabled(false); },
                    false},
        RebuildCase{"ObjectRemoved", "wall", [](NavigationTestWorld& w) { w.world->remove(w.object("Wall")); }, false},
        // Several changes in one frame make the mesh once.
        RebuildCase{"ThreeChangesInOneFrame", "gate",
                    [](NavigationTestWorld& w) {
                      Object& wall = gateWall(w);
                      wall.setActive(true);
                      // Off and on again leaves the collider as it was, so the scene ends up as in
                      // ObjectSwitchedOn; a rebuild for each call would push the count above one.
                      wall.getComponent<BoxCollider>()->setEnabled(false);
                      wall.getComponent<BoxCollider>()->setEnabled(true);
                    },
                    true}),
    [](const auto& p) { return std::string(p.param.name); });

// A level whose scene file sits in a temporary folder, so a baked file can lie beside it.
struct BakedWorld : NavigationTestWorld {
  // Must stay declared before the baked path, which is worked out from it during member
  // initialisation.
  std::filesystem::path scene = testFile("_level.json");
  std::filesystem::path baked = std::filesystem::path(scene).replace_extension(".navmesh");
  BakedWorld() {
    SceneCatalog catalog(NAVIGATION_CONTENT_DIR);
    catalog.addScene("level", scene);
    // Replaces the world built by the base constructor, since the catalog with the extra scene has
    // to be handed over at construction. The systems must be added again; the query services are
    // not, so these tests measure through the agent.
    world = std::make_unique<World>(registry, store, log, std::move(catalog));
    world->addSystem(navigation);
    world->addSystem(physics);
    // A baked file left by an earlier run would otherwise be picked up by the first load.
    std::filesystem::remove(baked);
  }
  void copyScene(const std::string& from) {
    std::filesystem::copy_file(std::filesystem::path(NAVIGATION_CONTENT_DIR) / (from + ".json"), scene,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Path length the walker has to go from the start to the goal, a frame after it is told.
  float walkLength() {
    // Loads afresh on each call, so it sees whatever files lie there at that moment.
    load("level");
    frames(1);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function returning float.
    EXPECT_TRUE(agent("Walker").setDestination(kGoal));
    frames(1);
    return agent("Walker").remainingDistance();
  }
};

TEST(NavMeshBakedFile, BakedBesideTheSceneItIsLoadedInsteadOfTheScenesColliders) {
  BakedWorld t;
  t.copyScene("wall");
  t.load("level");
  ASSERT_EQ(t.navigation.bakeCurrentScene(), "");
  ASSERT_TRUE(std::filesystem::exists(t.baked));
  // The same scene without its wall: the baked mesh still has the wall's hole.
  t.copyScene("open");
  float around = t.walkLength();
  EXPECT_TRUE(t.navigation.meshFromFile());
  EXPECT_GT(around, 12.0f);

  // With the baked file gone, the same scene file must now give the straight way, which shows that
  // the detour came from the file alone.
  std::filesystem::remove(t.baked);
  float straight = t.walkLength();
  EXPECT_FALSE(t.navigation.meshFromFile());
  EXPECT_LT(straight, 10.5f);
}

TEST(NavMeshBakedFile, DamagedFileIsNamedAndTheSceneIsBakedInstead) {
  BakedWorld t;
  t.copyScene("open");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // load.
  std::ofstream(t.baked, std::ios::binary) << "OVNM not really a mesh";
  float straight = t.walkLength();
  EXPECT_FALSE(t.navigation.meshFromFile());
  EXPECT_LT(straight, 10.5f);
  bool named = false;
  // Looks for the file name only, which leaves the wording of the message free to change.
  for (const std::string& line : t.log.lines()) named = named || line.find(t.baked.filename().string()) != std::string::npos;
  EXPECT_TRUE(named) << "one line names the baked file";
}

}  // namespace
}  // namespace ovr::test
