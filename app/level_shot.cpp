/*
 * Plays one level of Scene3 in a headless GameHost, then draws it offscreen and returns the image,
 * the renderer's statistics and the mean time of a draw. The frames are played before a renderer
 * exists, so only drawing is timed. A missing context or renderer is reported in shot.error, while
 * a HostError passes to the caller.
 */
#include "app/level_shot.h"

#include <chrono>
#include <filesystem>

#include "app/game_host.h"
#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "engine/render/render_system.h"
#include "flow/level_keys.h"
#include "weapons/buttenFier.h"

namespace ovr {

LevelShot shootLevel(const LevelShotOptions& o) {
  LevelShot shot;
  AppOptions options;
  options.headless = true;
  options.scene = "Scene3";
  options.level = o.level;
  options.store = o.store;
  // Deletes whatever file is there before the host opens it, so earlier progress cannot change the
  // shot.
  std::filesystem::remove(options.store);
  GameHost host(options);
  // Replaces the quality the constructor took from the options.
  host.rendering().setShadowQuality(o.shadows);
  // Levels 2 to 10 show their own arrangement once they are unlocked, as the level buttons leave them.
  for (int l = 1; l < o.level && l <= 19; ++l) host.world().store().setInt(levelKey(l), 1);
  // For level 5 the loop has set the keys of levels 1 to 4; for level 1, none.
  host.saver().afterFrame();
  host.loadFirstScene();
  buttenFier::FireButten = true;
  for (int i = 0; i < o.playFrames; ++i) {
    host.world().frame(1.0f / 60);
    host.saver().afterFrame();
    host.world().inputState().beginFrame();
  }
  // The flag is static and would otherwise stay on for a later shot.
  buttenFier::FireButten = false;
  if (Object* a = host.world().findWithTag("Arrangement")) shot.arrangement = a->name();

  std::string why;
  auto context = render::OffscreenContext::create({o.width, o.height, render::GlProfile::Core}, why);
  if (!context) {
    shot.error = "no offscreen context: " + why;
    return shot;
  }
  auto renderer = render::Renderer::create(*context, {host.fontPath()}, &host.log(), why);
  if (!renderer) {
    shot.error = why;
    return shot;
  }
  host.rendering().setRenderer(renderer.get());
  Vec2 screen{static_cast<float>(o.width), static_cast<float>(o.height)};
  // The first draw makes the driver compile its shaders; it is not timed.
  host.rendering().draw(screen);
  context->present();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.draws; ++i) {
    host.rendering().draw(screen);
    context->present();
  }
  auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 120 draws in 0.6 seconds give 5 ms; zero draws divide by 1.
  shot.millisecondsPerDraw = seconds * 1000.0 / std::max(o.draws, 1);
  shot.stats = renderer->stats();
  shot.image = renderer->readPixels();
  // The host outlives the renderer, so its pointer is cleared before the renderer is destroyed.
  host.rendering().setRenderer(nullptr);
  return shot;
}

}  // namespace ovr
