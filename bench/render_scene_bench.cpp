// Headless frame cost of a scene with 2000 flying bullets: the engine's frame plus the
// render system feeding the renderer, drawn offscreen at 640x360, instanced or one draw
// call per bullet. Prints figures; nothing asserts on time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_system.h"
#include "engine/world.h"

namespace {

using namespace ovr;

constexpr int kBullets = 2000;
constexpr int kWidth = 640, kHeight = 360;

void SceneFrame(benchmark::State& state) {
  const bool instanced = state.range(0) != 0;
  const bool draw = state.range(1) != 0;
  Registry registry;
  registerRenderComponents(registry);
  MemoryStore store;
  MemoryLog log(false);
  RenderSystem rendering;
  World world(registry, store, log, SceneCatalog(RENDER_CONTENT_DIR));
  world.addSystem(rendering);
  world.loadSceneNow("bullets");
  world.inputState().setScreenSize({kWidth, kHeight});

  std::string error;
  auto context = render::OffscreenContext::create({kWidth, kHeight, render::GlProfile::Core}, error);
  std::unique_ptr<render::Renderer> renderer;
  if (context) renderer = render::Renderer::create(*context, {}, nullptr, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  renderer->setInstancing(instanced);
  rendering.setRenderer(renderer.get());

  Object* bullet = world.templateObject("bullet");
  std::vector<Object*> bullets;
  for (int i = 0; i < kBullets; ++i) {
    Vec3 p{-6 + static_cast<float>(i % 50) * 0.25f, 2, 2 + static_cast<float>(i / 50) * 0.5f};
    bullets.push_back(world.spawn(*bullet, p, {}));
  }
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    // The bullets fly, so every world matrix is new each frame.
    for (size_t i = 0; i < bullets.size(); ++i) {
      Transform& tr = bullets[i]->transform();
      Vec3 p = tr.position();
      p.y = 2 + std::sin(t * 3 + static_cast<float>(i) * 0.1f) * 0.3f;
      tr.setPosition(p);
    }
    world.frame(1.0f / 60);
    world.inputState().beginFrame();
    if (draw) {
      rendering.draw({kWidth, kHeight});
      context->present();
    }
  }
  state.counters["drawCalls"] = renderer->stats().drawCalls;
  state.counters["meshObjects"] = renderer->stats().meshObjects;
  rendering.setRenderer(nullptr);
}

BENCHMARK(SceneFrame)
    ->ArgNames({"instanced", "draw"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
