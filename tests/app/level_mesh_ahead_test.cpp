// Level 1 played with the fire held to its win: the walls of level 2 come up
// at the fifteenth kill, and the navigation mesh for them, baked ahead since
// the level began, takes over at the tenth frame start after the change is
// seen, as the very mesh a bake of the scene then makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "backends/navigation/nav_mesh_builder.h"
#include "engine/navigation/scene_geometry.h"
#include "weapons/buttenFier.h"

namespace ovr {
namespace {

std::vector<std::uint8_t> bytes(const nav::NavMesh* mesh) {
  if (!mesh) return {};
  auto data = mesh->detourData();
  return {data.begin(), data.end()};
}

TEST(LevelMeshAhead, LevelOnesWinTakesTheMeshBakedAheadAtItsFixedFrame) {
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = 1;
  options.content = GAME_CONTENT_DIR;
  std::string folder = ::testing::TempDir() + "/level_mesh_ahead.XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder under " + ::testing::TempDir());
  options.store = folder + "/store.db";
  options.log = folder + "/game.log";
  GameHost host(options);
  host.loadFirstScene();
  auto frame = [&host] {
    host.world().frame(1.0f / 60);
    host.world().inputState().beginFrame();
  };
  buttenFier::FireButten = true;
  for (int i = 0; i < 5; ++i) frame();
  const NavigationSystem& navigation = host.navigation();
  EXPECT_EQ(navigation.bakedAheadWaiting(), 1) << "level 2's arrangement, announced as level 1 began";
  const int rebuilds = navigation.rebuildCount();
  int seen = -1, taken = -1;
  for (int i = 0; i < 6000 && taken < 0; ++i) {
    frame();
    if (seen < 0 && navigation.rebuildUnderWay()) seen = i;
    if (navigation.rebuildCount() > rebuilds) taken = i;
  }
  buttenFier::FireButten = false;
  ASSERT_GE(seen, 0) << "the level was not won";
  ASSERT_GE(taken, 0);
  EXPECT_EQ(taken - seen, 10) << "the fixed count of frames";
  EXPECT_EQ(navigation.rebuildCount(), rebuilds + 1);
  EXPECT_EQ(navigation.aheadTakenCount(), 1);
  EXPECT_EQ(navigation.bakedAheadWaiting(), 1) << "level 3's arrangement, announced as level 2 began";
  nav::NavMeshResult direct = nav::buildNavMesh(sceneWalkableGeometry(host.world()));
  ASSERT_TRUE(direct.ok()) << direct.error;
  EXPECT_EQ(bytes(navigation.currentMesh()), bytes(direct.mesh.get()));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ovr
