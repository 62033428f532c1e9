#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/navigation/nav_mesh_builder.h"
#include "engine/navigation/scene_geometry.h"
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

// The mesh is made in the first frame; changes in the two frames after it
// are baked at once, as part of the scene's load.
constexpr int kPastLayout = 3;

// gate.json's wall, switched off from the start (so not found by its path).
Object& gateWall(NavigationTestWorld& t) { return t.object("Gate").transform().children()[0]->object(); }

// The wall is seen at once, or five frames later (a tenth of a second at these
// frames, 0.35 m of walking): either way the agent goes round it.
class WallInFront : public ::testing::TestWithParam<int> {};

TEST_P(WallInFront, AWallSwitchedOnInFrontOfAWalkingAgentIsWalkedRound) {
  NavigationTestWorld t(GetParam());
  t.load("gate");
  NavAgent& agent = t.agent("Walker");
  Transform& body = t.object("Walker").transform();
  t.frames(1);
  ASSERT_TRUE(agent.setDestination(kGoal));
  t.frames(10);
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
  EXPECT_EQ(t.navigation.rebuildCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(NavMeshRebuild, WallInFront, ::testing::Values(0, 5),
                         [](const auto& p) { return "SwapAfter" + std::to_string(p.param) + "Frames"; });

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

// Baked in the frame that sees the change, or taken over four frames later.
// A removal is seen at the start of the frame after the one it was asked in.
TEST_P(NavMeshRebuildOn, TheNextPathSeesTheChangeAndTheMeshIsMadeOnce) {
  for (int swapFrames : {0, 4}) {
  SCOPED_TRACE("swap after " + std::to_string(swapFrames) + " frames");
  NavigationTestWorld t(swapFrames);
  t.load(GetParam().scene);
  t.frames(kPastLayout);
  auto* queries = t.world->service<NavigationQueries>();
  NavMeshPath before, after;
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, before));
  GetParam().change(t);
  t.frames(2 + swapFrames);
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

// Walls switched on in gate.json are seen at the next frame's start; with a
// swap count of 5 the new mesh takes over at the start of the fifth frame
// after that one, and until then paths and the crowd use the old mesh.
TEST(NavMeshRebuild, TheNewMeshTakesOverAtItsFixedFrameAndTheOldOneServesUntilThen) {
  NavigationTestWorld t(5);
  t.load("gate");
  t.frames(kPastLayout);
  auto* queries = t.world->service<NavigationQueries>();
  const nav::NavMesh* old = t.navigation.currentMesh();
  ASSERT_NE(old, nullptr);
  gateWall(t).setActive(true);
  t.frames(1);  // sees the change
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE("after the frame " + std::to_string(frame) + " frames after the one that saw the change");
    EXPECT_TRUE(t.navigation.rebuildUnderWay());
    EXPECT_EQ(t.navigation.rebuildCount(), 0);
    EXPECT_EQ(t.navigation.currentMesh(), old);
    NavMeshPath path;
    ASSERT_TRUE(queries->calculatePath(kStart, kGoal, path));
    EXPECT_LT(path.length, 10.5f) << "straight through: the old mesh has no wall";
    EXPECT_TRUE(t.agent("Walker").isOnNavMesh());
    t.frames(1);
  }
  EXPECT_FALSE(t.navigation.rebuildUnderWay());
  EXPECT_EQ(t.navigation.rebuildCount(), 1);
  NavMeshPath path;
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, path));
  EXPECT_GT(path.length, 13.0f) << "round the wall";
  EXPECT_TRUE(t.agent("Walker").isOnNavMesh()) << "put back on the new mesh";
}

// The mesh baked on the worker is the very mesh a bake in the frame makes, and
// the one the builder makes from the scene's geometry directly.
TEST(NavMeshRebuild, TheMeshBakedOffTheFrameEqualsOneBakedInIt) {
  auto bakedAfterChange = [](int swapFrames) {
    NavigationTestWorld t(swapFrames);
    t.load("gate");
    t.frames(kPastLayout);
    gateWall(t).setActive(true);
    t.frames(1);
    EXPECT_EQ(t.navigation.rebuildUnderWay(), swapFrames > 0);
    t.frames(swapFrames);
    EXPECT_EQ(t.navigation.rebuildCount(), 1);
    const nav::NavMesh* mesh = t.navigation.currentMesh();
    EXPECT_NE(mesh, nullptr);
    nav::NavMeshResult direct = nav::buildNavMesh(sceneWalkableGeometry(*t.world));
    EXPECT_TRUE(direct.ok()) << direct.error;
    auto bytes = [](const nav::NavMesh& m) {
      auto data = m.detourData();
      return std::vector<std::uint8_t>(data.begin(), data.end());
    };
    EXPECT_EQ(bytes(*mesh), bytes(*direct.mesh));
    return mesh ? bytes(*mesh) : std::vector<std::uint8_t>{};
  };
  const std::vector<std::uint8_t> inFrame = bakedAfterChange(0);
  ASSERT_FALSE(inFrame.empty());
  EXPECT_EQ(bakedAfterChange(7), inFrame);
}

// A wall switched on while the bake for another change is under way is not in
// that bake: it is baked once that mesh has taken over.
TEST(NavMeshRebuild, AChangeDuringABakeIsBakedAfterItTakesOver) {
  NavigationTestWorld t(3);
  t.load("wall");
  t.frames(kPastLayout);
  auto* queries = t.world->service<NavigationQueries>();
  Object& wall = t.object("Wall");
  wall.setActive(false);
  t.frames(2);  // seen, and one frame into the bake
  wall.setActive(true);
  t.frames(2);  // the bake without the wall takes over
  EXPECT_EQ(t.navigation.rebuildCount(), 1);
  NavMeshPath path;
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, path));
  EXPECT_LT(path.length, 10.5f) << "the first bake has no wall";
  EXPECT_TRUE(t.navigation.rebuildUnderWay()) << "the wall's return is being baked";
  t.frames(3);
  EXPECT_EQ(t.navigation.rebuildCount(), 2);
  ASSERT_TRUE(queries->calculatePath(kStart, kGoal, path));
  EXPECT_GT(path.length, 13.0f) << "round the wall again";
}

// A scene loaded while a bake for the last one is under way drops that bake;
// a world torn down mid-bake waits for it.
TEST(NavMeshRebuild, ASceneChangeDuringABakeDropsIt) {
  {
    NavigationTestWorld t(50);
    t.load("gate");
    t.frames(kPastLayout);
    gateWall(t).setActive(true);
    t.frames(2);
    ASSERT_TRUE(t.navigation.rebuildUnderWay());
    t.load("wall");
    EXPECT_FALSE(t.navigation.rebuildUnderWay());
    t.frames(60);
    EXPECT_EQ(t.navigation.rebuildCount(), 0);
    NavMeshPath path;
    ASSERT_TRUE(t.world->service<NavigationQueries>()->calculatePath(kStart, kGoal, path));
    EXPECT_GT(path.length, 13.0f) << "the new scene's own wall";
  }
  NavigationTestWorld t(50);
  t.load("wall");
  t.frames(kPastLayout);
  t.object("Wall").setActive(false);
  t.frames(2);
  EXPECT_TRUE(t.navigation.rebuildUnderWay());
}

// A level shows its arrangement in its first frames, after the mesh was made
// for its first agents: that change is baked at once whatever the swap count.
TEST(NavMeshRebuild, AChangeInTheTwoFramesAfterTheMeshWasMadeIsBakedAtOnce) {
  for (int changedAfter : {1, 2, 3}) {
    SCOPED_TRACE("changed after frame " + std::to_string(changedAfter));
    NavigationTestWorld t(50);
    t.load("gate");
    t.frames(changedAfter);
    gateWall(t).setActive(true);
    t.frames(1);  // sees it
    const bool atOnce = changedAfter < 3;
    EXPECT_EQ(t.navigation.rebuildCount(), atOnce ? 1 : 0);
    EXPECT_EQ(t.navigation.rebuildUnderWay(), !atOnce);
  }
}

std::vector<std::uint8_t> meshBytes(const nav::NavMesh* mesh) {
  if (!mesh) return {};
  auto data = mesh->detourData();
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

// A change announced ahead: which objects it switches, and how the test then switches them.
struct AheadCase {
  const char* name;
  const char* scene;
  Object& (*target)(NavigationTestWorld&);
  bool on;  // switched on (else off)
};

void PrintTo(const AheadCase& c, std::ostream* os) { *os << c.name; }

class BakedAhead : public ::testing::TestWithParam<AheadCase> {};

// Announced before, the change takes over at the same frame as one that was
// not (the fifth frame start after it is seen), as the very mesh a bake of the
// scene after the change makes, and nothing is baked when it comes.
TEST_P(BakedAhead, TheMeshBakedAheadTakesOverAtTheFixedFrameAndIsTheOneABakeAfterTheChangeMakes) {
  const AheadCase& c = GetParam();
  auto play = [&](bool announced, std::vector<std::uint8_t>& direct) {
    NavigationTestWorld t(5);
    t.load(c.scene);
    t.frames(kPastLayout);
    const nav::NavMesh* old = t.navigation.currentMesh();
    Object* switched = &c.target(t);
    if (announced) {
      t.navigation.bakeAhead(c.on ? std::span<Object* const>(&switched, 1) : std::span<Object* const>{},
                             c.on ? std::span<Object* const>{} : std::span<Object* const>(&switched, 1));
      EXPECT_EQ(t.navigation.bakedAheadWaiting(), 1);
      t.frames(2);
      EXPECT_EQ(t.navigation.currentMesh(), old) << "an announcement changes nothing by itself";
      EXPECT_FALSE(t.navigation.rebuildUnderWay());
    }
    switched->setActive(c.on);
    t.frames(1);  // sees it
    EXPECT_TRUE(t.navigation.rebuildUnderWay());
    t.frames(4);
    EXPECT_EQ(t.navigation.currentMesh(), old) << "not before the fifth frame start";
    EXPECT_EQ(t.navigation.rebuildCount(), 0);
    t.frames(1);
    EXPECT_EQ(t.navigation.rebuildCount(), 1);
    EXPECT_EQ(t.navigation.aheadTakenCount(), announced ? 1 : 0);
    EXPECT_EQ(t.navigation.bakedAheadWaiting(), 0);
    nav::NavMeshResult built = nav::buildNavMesh(sceneWalkableGeometry(*t.world));
    EXPECT_TRUE(built.ok()) << built.error;
    direct = meshBytes(built.mesh.get());
    EXPECT_TRUE(t.agent("Walker").isOnNavMesh()) << "put back on the new mesh";
    return meshBytes(t.navigation.currentMesh());
  };
  std::vector<std::uint8_t> directAhead, directPlain;
  const std::vector<std::uint8_t> ahead = play(true, directAhead), plain = play(false, directPlain);
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(ahead, directAhead);
  EXPECT_EQ(ahead, plain);
  EXPECT_EQ(directAhead, directPlain);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, BakedAhead,
    ::testing::Values(
        // The gate's wall was never alive: it comes alive with the switch.
        AheadCase{"AWallNeverAliveSwitchedOn", "gate", [](NavigationTestWorld& w) -> Object& { return gateWall(w); }, true},
        AheadCase{"ALiveWallSwitchedOff", "wall", [](NavigationTestWorld& w) -> Object& { return w.object("Wall"); },
                  false}),
    [](const auto& p) { return std::string(p.param.name); });

// When the change that comes is not the one announced (the wall also moved),
// the mesh baked ahead is left and the change is baked from the scene as it
// is: the same mesh and the same frame as with no announcement.
TEST(BakedAhead, AChangeOtherThanTheOneAnnouncedIsBakedFromTheScene) {
  NavigationTestWorld t(5);
  t.load("gate");
  t.frames(kPastLayout);
  Object* wall = &gateWall(t);
  t.navigation.bakeAhead({&wall, 1}, {});
  t.frames(1);
  wall->transform().setPosition({0, 1, 2});
  wall->setActive(true);
  t.frames(5);
  EXPECT_EQ(t.navigation.rebuildCount(), 0);
  t.frames(1);
  EXPECT_EQ(t.navigation.rebuildCount(), 1);
  EXPECT_EQ(t.navigation.aheadTakenCount(), 0);
  EXPECT_EQ(t.navigation.bakedAheadWaiting(), 1) << "kept, in case that arrangement still comes";
  nav::NavMeshResult built = nav::buildNavMesh(sceneWalkableGeometry(*t.world));
  ASSERT_TRUE(built.ok()) << built.error;
  EXPECT_EQ(meshBytes(t.navigation.currentMesh()), meshBytes(built.mesh.get()));
  NavMeshPath path;
  ASSERT_TRUE(t.world->service<NavigationQueries>()->calculatePath(kStart, kGoal, path));
  EXPECT_GT(path.length, 13.0f) << "round the moved wall";
}

// Two announcements are kept; a third gives the older way. The geometry
// foreseen for a switch is the scene's own once it is made.
TEST(BakedAhead, TheLastTwoAnnouncedAreKeptAndEachForeseesTheSceneAfterItsSwitch) {
  NavigationTestWorld t(5);
  t.load("wall");
  t.frames(kPastLayout);
  Object* wall = &t.object("Wall");
  Object* ground = &t.object("Ground");
  const nav::WalkableGeometry noWall = switchedWalkableGeometry(*t.world, {}, {&wall, 1});
  EXPECT_TRUE(sameGeometry(switchedWalkableGeometry(*t.world, {}, {}), sceneWalkableGeometry(*t.world)))
      << "nothing switched: the scene as it is";
  EXPECT_FALSE(sameGeometry(noWall, sceneWalkableGeometry(*t.world)));
  t.navigation.bakeAhead({}, {&wall, 1});
  t.navigation.bakeAhead({}, {&ground, 1});
  t.navigation.bakeAhead({}, {&wall, 1});  // already there: nothing more
  EXPECT_EQ(t.navigation.bakedAheadWaiting(), 2);
  Object* both[] = {wall, ground};
  t.navigation.bakeAhead({}, both);  // the ground alone gives way
  EXPECT_EQ(t.navigation.bakedAheadWaiting(), 2);
  wall->setActive(false);
  EXPECT_TRUE(sameGeometry(sceneWalkableGeometry(*t.world), noWall));
  t.frames(6);
  EXPECT_EQ(t.navigation.aheadTakenCount(), 1) << "the wall's announcement was kept";
}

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
