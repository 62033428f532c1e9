// A world over the drawing fixtures with the UI system, the labels and the UI overlay
// wired in as the game host wires them, drawn offscreen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"
#include "backends/store/memory_store.h"
#include "engine/debug_log.h"
#include "engine/render/render_system.h"
#include "engine/ui/immediate_labels.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace ovr::test {

// Asks for one label on each of its first `frames` frames.
class LabelProbe : public Component {
 public:
  std::string text;
  float x = 0, y = 0;
  int frames = 1;
  void onFrame() override {
    if (frames-- <= 0) return;
    if (auto* labels = engine().service<ImmediateLabels>()) labels->label({x, y}, text, 20, {1, 1, 1, 1});
  }
};

struct DrawWorld {
  // The systems before the world: the world reports removed components to them up to its end.
  UiSystem ui;
  LabelList labels;
  RenderSystem rendering;
  UiOverlay overlay{ui, labels};
  Registry registry;
  MemoryStore store;
  MemoryLog log{false};
  std::unique_ptr<World> world;

  explicit DrawWorld(const std::string& scene) {
    registerUi(registry);
    registry.add<LabelProbe>("LabelProbe")
        .field("text", &LabelProbe::text)
        .field("x", &LabelProbe::x)
        .field("y", &LabelProbe::y)
        .field("frames", &LabelProbe::frames);
    world = std::make_unique<World>(registry, store, log, SceneCatalog(UI_DRAW_CONTENT_DIR));
    world->addSystem(ui);
    world->addSystem(labels);
    world->addSystem(rendering);
    world->provideService<ImmediateLabels>(labels);
    rendering.addOverlay(overlay);
    world->inputState().setScreenSize({640, 360});
    world->loadSceneNow(scene);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->frame(1.0f / 60);
      world->inputState().beginFrame();
    }
  }
  template <class T>
  T& component(const std::string& path) {
    Object* o = world->find(path);
    if (!o) throw std::runtime_error("no object " + path);
    T* c = o->getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

inline bool near(Rgb a, Rgb b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Colour `top` over `under` at `alpha`, in 0..255.
inline Rgb over(Rgb under, Rgb top, float alpha) {
  auto mix = [&](int u, int t) { return static_cast<int>(u + (t - u) * alpha + 0.5f); };
  return {mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b)};
}

// The frame a world shows, drawn offscreen at a screen size.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    std::string error;
    context_ = render::OffscreenContext::create({width, height, render::GlProfile::Core}, error);
    if (context_) renderer_ = render::Renderer::create(*context_, {}, nullptr, error);
    if (!renderer_) ADD_FAILURE() << error;
  }
  bool ready() const { return renderer_ != nullptr; }
  void draw(DrawWorld& w) {
    const Vec2 screen{static_cast<float>(width_), static_cast<float>(height_)};
    w.world->inputState().setScreenSize(screen);
    w.rendering.setRenderer(renderer_.get());
    w.rendering.draw(screen);
    context_->present();
    image_ = renderer_->readPixels();
    w.rendering.setRenderer(nullptr);
  }
  // (x, y) from the top-left.
  Rgb at(int x, int y) const {
    const auto* p = &image_.pixels[static_cast<size_t>((y * image_.width + x) * 4)];
    return {p[0], p[1], p[2]};
  }

 private:
  int width_, height_;
  std::unique_ptr<render::OffscreenContext> context_;
  std::unique_ptr<render::Renderer> renderer_;
  render::RgbaImage image_;
};

}  // namespace ovr::test
