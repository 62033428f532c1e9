// A level of the level scene drawn offscreen, for the render test and the render
// benchmark: the level plays a while with the fire held (shots, flashes and zombies
// in the air), then its frame is drawn `draws` times at the given size and shadows.
#pragma once

#include <string>

#include "backends/render/lighting.h"
#include "backends/render/procedural_textures.h"
#include "backends/render/render_stats.h"

namespace ovr {

struct LevelShot {
  std::string arrangement;      // the active arrangement's object name ("Slot0" ...)
  render::RenderStats stats;    // of the last draw
  render::RgbaImage image;      // the last draw
  double millisecondsPerDraw = 0;
  std::string error;            // empty when the level was drawn
};

struct LevelShotOptions {
  int level = 1;
  render::ShadowQuality shadows = render::ShadowQuality::Low;
  int width = 1280, height = 720;
  int playFrames = 150;
  int draws = 1;
  std::string store;  // a fresh store file for the run
};

LevelShot shootLevel(const LevelShotOptions& options);

}  // namespace ovr
