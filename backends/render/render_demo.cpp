// Writes a PNG of lit primitives, a bonfire, 2000 instanced bullets and a few UI shapes,
// to look at the renderer's output by eye: render_demo [out.png]
#include <cmath>
#include <cstdio>
#include <string>

#include "backends/render/offscreen_context.h"
#include "backends/render/renderer.h"

namespace {

class StderrLog final : public ovr::DebugLog {
 public:
  // A string_view need not end in a null character, so the precision limits how much is printed.
  void line(std::string_view text) override { std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data()); }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace ovr;
  using namespace ovr::render;
  std::string out = argc > 1 ? argv[1] : "render_demo.png";
  std::string error;
  // The overlay coordinates further down are chosen for this 640x400 size. The context is declared
  // before the renderer and therefore destroyed after it, so it still exists while the renderer is
  // torn down.
  auto context = OffscreenContext::create({640, 400, GlProfile::Core}, error);
  if (!context) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Declared before the renderer, which receives its address, so that it outlives it.
  StderrLog log;
  auto renderer = Renderer::create(*context, {}, &log, error);
  if (!renderer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("GL %s on %s%s%s\n", context->info().version.c_str(), context->info().renderer.c_str(),
              context->info().note.empty() ? "" : " - ", context->info().note.c_str());

  // 256 pixels over 8 cells make squares of 32 pixels.
  TextureId ground = renderer->createTexture(checkerImage(256, 8, {0.45f, 0.5f, 0.35f}, {0.38f, 0.43f, 0.3f}));
  TextureId dirt = renderer->createTexture(noiseImage(128, 7, {0.35f, 0.25f, 0.15f}, {0.7f, 0.55f, 0.35f}));
  SceneLighting lighting;
  // The fog has the same colour as the camera's clear colour below, so distant objects fade into
  // the background without a visible edge.
  lighting.fog = {true, {0.55f, 0.62f, 0.7f, 1}, 20, 90};
  renderer->setLighting(lighting);

  FrameCamera camera;
  camera.position = {0, 4, -10};
  camera.rotation = Quat::euler(18, 0, 0);
  camera.clearColour = {0.55f, 0.62f, 0.7f, 1};
  renderer->beginFrame(camera);
  renderer->addPointLight({{0, 0.6f, 0}, {1, 0.55f, 0.2f, 1}, 2.5f, 6});
  renderer->drawMesh(MeshKind::Plane, Mat4::trs({0, 0, 0}, {}, {10, 1, 10}), {{1, 1, 1}, ground, 10});
  renderer->drawMesh(MeshKind::Box, Mat4::trs({-4, 0.5f, 2}, Quat::euler(0, 30, 0), {1, 1, 1}), {{0.85f, 0.2f, 0.2f}});
  renderer->drawMesh(MeshKind::Sphere, Mat4::trs({-2, 0.5f, 0}, {}, {1, 1, 1}), {{0.2f, 0.4f, 0.9f}});
  renderer->drawMesh(MeshKind::Capsule, Mat4::trs({2, 1, 0}, {}, {1, 1, 1}), {{0.3f, 0.75f, 0.3f}});
  renderer->drawMesh(MeshKind::Cylinder, Mat4::trs({4, 1, 2}, {}, {1, 1, 1}), {{1, 1, 1}, dirt});
  // The alpha of 0.5 makes this box see-through, unlike the solid ones before it.
  renderer->drawMesh(MeshKind::Box, Mat4::trs({0, 1, 4}, Quat::euler(0, 45, 0), {2, 2, 0.3f}), {{0.9f, 0.9f, 0.2f, 0.5f}});
  // The bonfire: logs, flames as particles, light above them.
  for (int i = 0; i < 3; ++i)
    renderer->drawMesh(MeshKind::Cylinder, Mat4::trs({0, 0.1f, 0}, Quat::euler(90, 60.0f * i, 0), {0.15f, 0.5f, 0.15f}),
                       {{0.35f, 0.2f, 0.1f}});
  for (int i = 0; i < 40; ++i) {
    // Steps of 2.4 radians scatter the flames around the axis without forming visible spokes. The
    // height repeats every ten particles, from 0 to 1.08, and higher flames are smaller and
    // yellower: size drops from 0.35 to about 0.13 while green rises from 0.5 to about 0.82.
    float a = static_cast<float>(i) * 2.4f, h = static_cast<float>(i % 10) * 0.12f;
    renderer->drawParticle({std::sin(a) * 0.2f, 0.2f + h, std::cos(a) * 0.2f}, 0.35f - h * 0.2f, {1, 0.5f + h * 0.3f, 0.1f, 0.6f});
  }
  // 2000 bullets in a grid of streams, instanced into one draw call.
  for (int i = 0; i < 2000; ++i) {
    // 50 columns and 40 rows: x runs from -6 to 6.25 and z from 6 to 25.5.
    float x = -6 + static_cast<float>(i % 50) * 0.25f, z = 6 + static_cast<float>(i / 50) * 0.5f;
    // Mesh and material are the same for each bullet and only the matrix differs, which is what
    // lets them share a batch.
    renderer->drawMesh(MeshKind::Box, Mat4::trs({x, 2.5f + std::sin(x + z) * 0.3f, z}, {}, {0.06f, 0.06f, 0.25f}),
                       {{1, 0.85f, 0.3f}, 0, 1, true});
  }
  // Four points give a strip of three segments, slightly above the ground plane so that the two do
  // not fight over depth.
  Vec3 strip[] = {{-5, 0.05f, -3}, {-3, 0.05f, -2}, {-1, 0.05f, -3}, {1, 0.05f, -2}};
  renderer->drawLineStrip(strip, {1, 1, 1, 1}, 3);
  renderer->drawLine({3, 1.5f, -3}, {5, 3, 10}, {1, 0.3f, 0.1f, 1}, 2);

  renderer->drawRect(10, 10, 220, 60, {0, 0, 0, 0.55f});
  renderer->drawText(20, 16, 22, {1, 1, 1, 1}, "Cash: 1250 €");
  // The dark bar is the full track; the red one drawn over it covers 65 percent, 130 of its 200
  // pixels. Swapping the calls would hide the red.
  renderer->drawImage({20, 46, 200, 14}, {0.2f, 0.2f, 0.2f, 1});
  renderer->drawImage({20, 46, 200, 14}, {0.9f, 0.2f, 0.2f, 1}, 0.65f);
  renderer->drawCircle(590, 350, 36, {1, 1, 1, 0.4f});
  renderer->drawText(572, 338, 20, {0, 0, 0, 1}, "FIRE");
  // Measured with the same size and string as the draw below, so that subtracting half the width
  // from 320 centres the line in the 640-pixel image.
  Vec2 size = renderer->measureText(16, "Wave 3 — 27 zombies left");
  renderer->drawText(320 - size.x / 2, 372, 16, {1, 1, 1, 1}, "Wave 3 — 27 zombies left");
  renderer->endFrame();

  // Read after endFrame, so the counts cover the whole finished frame.
  const RenderStats& s = renderer->stats();
  std::printf("draw calls %d, objects %d, batches %d, triangles %d, lines %d, particles %d\n", s.drawCalls,
              s.meshObjects, s.meshBatches, s.triangles, s.lineSegments, s.particles);
  // A failed write gives a nonzero exit status, so a calling script can notice it.
  if (!renderer->writePng(out)) return 1;
  std::printf("wrote %s\n", out.c_str());
  return 0;
}
