// Each of the ten arrangements drawn as the player sees it: the sun's shadows fall
// (pixels darker than the same frame drawn without shadows), most of the picture is
// lit, and the frame stays within its draw-call budget.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/level_shot.h"
#include "engine/render/model_library.h"

namespace ovr {
namespace {

int luminance(const render::RgbaImage& image, std::size_t pixel) {
  const std::uint8_t* p = &image.pixels[pixel * 4];
  return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

LevelShot shoot(int level, render::ShadowQuality shadows) {
  LevelShotOptions o;
  o.level = level;
  o.shadows = shadows;
  o.width = 640;
  o.height = 360;
  o.playFrames = 90;
  // Beside the test executable, not in the shared temporary folder: two checkouts
  // running this suite at once must not share (and lock) one store.
  const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-files";
  std::filesystem::create_directories(dir);
  o.store = (dir / "arrangement_render.db").string();
  return shootLevel(o);
}

TEST(ArrangementRender, EveryArrangementHasShadowsLightAndFewDrawCalls) {
  std::set<std::string> seen;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelShot shadowed = shoot(level, render::ShadowQuality::Low);
    LevelShot plain = shoot(level, render::ShadowQuality::Off);
    ASSERT_TRUE(shadowed.error.empty()) << shadowed.error;
    ASSERT_EQ(shadowed.image.pixels.size(), plain.image.pixels.size());
    seen.insert(shadowed.arrangement);

    std::size_t pixels = shadowed.image.pixels.size() / 4, inShadow = 0, lit = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
      int a = luminance(shadowed.image, i), b = luminance(plain.image, i);
      // In shadow: clearly darker than without shadows (relative, so the night levels count too).
      if (b - a > 3 && a * 10 < b * 9) ++inShadow;
      else if (a > 30) ++lit;
    }
    EXPECT_GT(inShadow, pixels / 400) << shadowed.arrangement << ": no shadows on the ground";
    // The night moods light a seventh or so of the picture; a broken light leaves almost nothing.
    EXPECT_GT(lit, pixels / 10) << shadowed.arrangement << ": the picture is mostly dark";
    // The sun's pass draws the same batches again: it costs calls, not a different picture budget.
    EXPECT_GT(shadowed.stats.shadowDrawCalls, 10) << shadowed.arrangement;
    EXPECT_EQ(plain.stats.shadowDrawCalls, 0);
    EXPECT_GE(shadowed.stats.drawCalls, 40) << shadowed.arrangement << ": the place is not dressed";
    EXPECT_LT(shadowed.stats.drawCalls, 300) << shadowed.arrangement;
    EXPECT_EQ(shadowed.stats.drawCalls - shadowed.stats.shadowDrawCalls, plain.stats.drawCalls)
        << shadowed.arrangement << ": shadows changed what else is drawn";
  }
  EXPECT_EQ(seen.size(), 10u) << "levels 1 to 10 show the ten arrangements";
}

TEST(ShippedModels, EveryModelReadsAndEveryNameInTheScenesIsAModel) {
  ModelLibrary models;
  models.open(std::filesystem::path(GAME_CONTENT_DIR) / "meshes");
  ASSERT_GT(models.size(), 40);
  for (int i = 0; i < models.size(); ++i) {
    render::MeshData mesh;
    std::string error;
    EXPECT_TRUE(models.read(i, mesh, error)) << error;
    EXPECT_LT(mesh.indices.size() / 3, 4000u) << models.name(i) << ": a low-poly model";
  }
  const std::set<std::string> primitives{"box", "sphere", "capsule", "cylinder", "plane", "quad"};
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                           const std::string& file) {
    if (j.is_object()) {
      if (j.contains("MeshRenderer") && j["MeshRenderer"].contains("mesh")) {
        std::string name = j["MeshRenderer"]["mesh"];
        EXPECT_TRUE(primitives.count(name) || models.find(name) >= 0) << file << ": no model '" << name << "'";
      }
      for (const auto& [key, value] : j.items()) walk(value, file);
    } else if (j.is_array()) {
      for (const auto& value : j) walk(value, file);
    }
  };
  int files = 0;
  for (const auto& dir : {std::filesystem::path(GAME_CONTENT_DIR), std::filesystem::path(GAME_CONTENT_DIR) / "templates"})
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".json") {
        std::ifstream in(e.path());
        walk(nlohmann::json::parse(in), e.path().filename().string());
        ++files;
      }
  EXPECT_GT(files, 30);
}

}  // namespace
}  // namespace ovr
