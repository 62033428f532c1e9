// What drawing each of the ten arrangements costs on this machine's GL: draw
// calls (the sun's pass among them), triangles and milliseconds per frame at
// 1280x720, with the level played four seconds with the fire held first.
//
//   build/bench/arrangement_render_bench [off|low|high]     (default low)
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/level_shot.h"

int main(int argc, char** argv) {
  using namespace ovr;
  std::string quality = argc > 1 ? argv[1] : "low";
  render::ShadowQuality shadows = quality == "off"    ? render::ShadowQuality::Off
                                  : quality == "high" ? render::ShadowQuality::High
                                                      : render::ShadowQuality::Low;
  std::printf("shadows %s, 1280x720\n%-7s %-6s %10s %8s %10s %9s %8s\n", quality.c_str(), "level", "slot", "drawcalls",
              "shadow", "triangles", "ms/frame", "fps");
  for (int level = 1; level <= 10; ++level) {
    LevelShotOptions o;
    o.level = level;
    o.shadows = shadows;
    o.playFrames = 240;
    o.draws = 30;
    o.store = (std::filesystem::temp_directory_path() / "overrun_arrangement_bench.db").string();
    LevelShot shot = shootLevel(o);
    if (!shot.error.empty()) {
      std::fprintf(stderr, "level %d: %s\n", level, shot.error.c_str());
      return 1;
    }
    std::printf("%-7d %-6s %10d %8d %10d %9.2f %8.1f\n", level, shot.arrangement.c_str(), shot.stats.drawCalls,
                shot.stats.shadowDrawCalls, shot.stats.triangles, shot.millisecondsPerDraw,
                1000.0 / shot.millisecondsPerDraw);
  }
  return 0;
}
