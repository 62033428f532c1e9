// A world over the render fixtures, with the render system attached and, when asked, an
// offscreen renderer to draw it with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_system.h"
#include "engine/world.h"

namespace ovr::test {

// Members are destroyed in reverse order, so the world goes first, while the registry, store, log
// and render system it was given still exist. Keep it last.
struct RenderWorld {
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  RenderSystem rendering;  // before the world: it hears of every removal up to the world's end
  std::unique_ptr<World> world;

  // Components, render system and model library are in place before the scene is loaded, so that
  // loading finds them.
  explicit RenderWorld(const std::string& scene, uint64_t seed = 1) {
    registerRenderComponents(registry);
    WorldOptions options;
    options.seed = seed;
    world = std::make_unique<World>(registry, store, log, SceneCatalog(RENDER_CONTENT_DIR), options);
    world->addSystem(rendering);
    rendering.models().open(std::string(RENDER_CONTENT_DIR) + "/meshes");
    world->provideService<ModelLibrary>(rendering.models());
    world->loadSceneNow(scene);
  }
  // Each step is 1/60 s of game time, so 60 frames make one second. The input state is moved on
  // after each step.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->frame(1.0f / 60);
      world->inputState().beginFrame();
    }
  }
  // Throws when the object or component is missing, which fails the test with the path in the
  // message and lets callers use the reference unchecked.
  template <class T>
  T& component(const std::string& path) {
    Object* o = world->find(path);
    if (!o) throw std::runtime_error("no object " + path);
    T* c = o->getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  // Matches any part of a line, so callers may leave out what surrounds it.
  bool logged(const std::string& part) const {
    for (const auto& l : log.lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// An offscreen GL context and renderer the world draws into.
struct Offscreen {
  // The renderer is created from the context, so it is declared after it and destroyed before it.
  std::unique_ptr<render::OffscreenContext> context;
  std::unique_ptr<render::Renderer> renderer;
  int width, height;

  // A failure is recorded but does not end the test, and the renderer stays null; check it before
  // calling draw.
  Offscreen(int w, int h) : width(w), height(h) {
    std::string error;
    context = render::OffscreenContext::create({w, h, render::GlProfile::Core}, error);
    if (context) renderer = render::Renderer::create(*context, {}, nullptr, error);
    if (!renderer) ADD_FAILURE() << error;
  }
  // Draws one frame of the world and returns it, rows from the top.
  render::RgbaImage draw(RenderWorld& w) {
    w.world->inputState().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // The renderer is lent for one draw and taken back below, so the render system keeps no
    // pointer to it when this object is destroyed before the world.
    w.rendering.setRenderer(renderer.get());
    w.rendering.draw({static_cast<float>(width), static_cast<float>(height)});
    context->present();
    render::RgbaImage image = renderer->readPixels();
    w.rendering.setRenderer(nullptr);
    return image;
  }
};

struct Rgb {
  int r, g, b;
};

// Pixels are four bytes each and the alpha is dropped. Nothing checks the range, so x and yFromTop
// must lie inside the image.
inline Rgb pixel(const render::RgbaImage& image, int x, int yFromTop) {
  const auto* p = &image.pixels[static_cast<size_t>((yFromTop * image.width + x) * 4)];
  return {p[0], p[1], p[2]};
}

// Adding a half rounds to the nearest step: 0.55 gives 140.25, then 140.75, cut to 140.
inline Rgb rgbOf(Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

inline bool near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

}  // namespace ovr::test
