// The renderer backend. It knows no scene: the engine hands it everything each frame.
//
//   renderer.beginFrame(camera);          // clears, resets the frame's lists and stats
//   renderer.addPointLight(...);          // up to kMaxPointLights (nearest kept)
//   renderer.drawMesh(kind, world, mat);  // batched by (mesh, material)
//   renderer.drawLine / drawLineStrip / drawParticle
//   renderer.drawRect / drawImage / drawCircle / drawText   // overlay, in call order
//   renderer.endFrame();                  // draws everything
//   context.present();
//
// The context must stay current while the renderer lives, and outlive it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "backends/render/frame_state.h"
#include "backends/render/gl_context.h"
#include "backends/render/lighting.h"
#include "backends/render/material.h"
#include "backends/render/overlay_pass.h"
#include "backends/render/procedural_textures.h"
#include "backends/render/render_stats.h"
#include "backends/render/texture_store.h"
#include "platform/log.h"

namespace ovr::render {

class FontFace;
class LinePass;
class MeshBatches;
class MeshPass;
class ParticlePass;
class ScaledTarget;
class ShadowMap;
class SkyPass;
struct MeshData;

struct RendererOptions {
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The titles' display face (Debian's fonts-league-spartan); the labels' font stands in without it.
  std::string displayFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
};

class Renderer {
 public:
  // Returns null and fills `error` when the shaders do not build. A missing font is not
  // fatal: it is logged and text draws nothing. `log` may be null.
  static std::unique_ptr<Renderer> create(GlContext& context, const RendererOptions& options, DebugLog* log,
                                          std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Resources; textures live until destroyed or the renderer goes.
  TextureId createTexture(const RgbaImage& image, TextureFilter filter = TextureFilter::Smooth);
  TextureId createTexture(int width, int height, std::span<const std::uint8_t> rgba,
                          TextureFilter filter = TextureFilter::Smooth);
  void destroyTexture(TextureId id);

  // A mesh of the game's own, kept until the renderer goes; drawn by the kind returned.
  MeshKind addMesh(const MeshData& mesh);

  // Off frees the shadow map. When the driver refuses the map, shadows stay off and it is logged.
  void setShadowQuality(ShadowQuality quality);
  ShadowQuality shadowQuality() const;

  void setLighting(const SceneLighting& lighting) { lighting_ = lighting; }
  const SceneLighting& lighting() const { return lighting_; }
  // Off: one draw call per object, for comparison in benchmarks. The image is the same.
  void setInstancing(bool enabled) { instancing_ = enabled; }
  bool instancing() const { return instancing_; }

  // The share of the drawable's width and height the 3D scene is drawn at (0.25 to 1),
  // stretched over the whole drawable; the overlay is always drawn at full resolution.
  void setRenderScale(float scale);
  float renderScale() const { return renderScale_; }

  void beginFrame(const FrameCamera& camera);
  void addPointLight(const PointLight& light);
  void drawMesh(MeshKind mesh, const Mat4& world, const Material& material);
  // Widths are in pixels.
  void drawLine(Vec3 from, Vec3 to, Color colour, float widthPixels = 1);
  void drawLineStrip(std::span<const Vec3> points, Color colour, float widthPixels = 1);
  // A camera-facing soft disc `size` world units across.
  void drawParticle(Vec3 position, float size, Color colour);

  // Overlay, in pixels with the origin at the top-left.
  void drawRect(float x, float y, float width, float height, Color colour);
  // `fill` in 0..1 keeps the left part of the image, as a horizontal bar does.
  void drawImage(const ScreenRect& rect, Color colour, float fill = 1, TextureId texture = 0);
  void drawCircle(float centreX, float centreY, float radius, Color colour);
  // (x, y) is the top-left of the first line; '\n' starts a new line.
  void drawText(float x, float y, float sizePixels, Color colour, std::string_view utf8, TextFace face = TextFace::Ui);
  // Width of the widest line and height of all lines, in pixels.
  Vec2 measureText(float sizePixels, std::string_view utf8, TextFace face = TextFace::Ui);

  void endFrame();

  // The last finished frame.
  const RenderStats& stats() const { return stats_; }
  // The camera of the current frame, with its viewport resolved to pixels.
  const FrameCamera& camera() const { return frame_.camera; }
  // The drawable as RGBA rows from the top.
  RgbaImage readPixels() const;
  bool writePng(const std::string& path) const;

 private:
  Renderer(GlContext& context, DebugLog* log);
  // Logs misuse once per frame so a bad call in a loop does not flood the log.
  bool acceptDraw(const char* what);
  void report(std::string_view message) const;

  GlContext& context_;
  const GlApi& gl_;
  DebugLog* log_;
  std::unique_ptr<FontFace> font_;
  std::unique_ptr<FontFace> display_;
  std::unique_ptr<TextureStore> textures_;
  std::unique_ptr<MeshBatches> batches_;
  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<LinePass> linePass_;
  std::unique_ptr<ParticlePass> particlePass_;
  std::unique_ptr<OverlayPass> overlayPass_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<SkyPass> skyPass_;
  std::unique_ptr<ScaledTarget> sceneTarget_;
  float renderScale_ = 1;
  SceneLighting lighting_;
  PointLightSet points_;
  FrameState frame_;
  RenderStats stats_;
  bool instancing_ = true;
  bool inFrame_ = false;
  bool misuseReported_ = false;
};

}  // namespace ovr::render
