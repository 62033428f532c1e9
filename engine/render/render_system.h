// Draws the world's active render components through the renderer backend. It keeps a
// list of each kind of component as they come alive and go, so a frame walks only those.
//
//   RenderSystem rendering;             // outlives the world: the world reports removals to it
//   world.addSystem(rendering);
//   rendering.setRenderer(&renderer);   // once a GL context exists (the window, a screenshot)
//   rendering.draw(screenSize);         // after each frame
#pragma once

#include <vector>

#include "backends/render/renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/overlay_layer.h"
#include "engine/system.h"
#include "platform/render.h"

namespace ovr {

// World-space lines drawn after the scene's own, before the overlays (the debug drawing).
class LineLayer {
 public:
  virtual ~LineLayer() = default;
  virtual void drawLines(render::Renderer& renderer) = 0;
};

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem();
  void componentAlive(Component& c) override;
  void componentRemoved(Component& c) override;

  // Creates the textures the components name and hands the renderer the models; null
  // lets go of the renderer.
  void setRenderer(render::Renderer* renderer);
  render::Renderer* renderer() const { return renderer_; }
  // The models MeshRenderer may name; open it before the first scene loads.
  ModelLibrary& models() { return models_; }
  // Where a model file that does not read is reported.
  void setLog(DebugLog* log) { log_ = log; }
  // Applies to the renderer now and to every renderer set later.
  void setShadowQuality(render::ShadowQuality quality);
  render::ShadowQuality shadowQuality() const { return shadowQuality_; }
  // The 3D scene's share of the screen's width and height (0.25 to 1); applies to the
  // renderer now and to every renderer set later.
  void setRenderScale(float scale);
  float renderScale() const { return renderScale_; }
  // Camera shake from the effects that ask for it (fire, hits, blasts); only the picture moves.
  void setCameraShake(bool on) { cameraShake_ = on; }
  bool cameraShake() const { return cameraShake_; }
  // How hard the camera at `eye` shakes now, 0 to 1.
  float shakeAt(Vec3 eye) const;
  void addOverlay(OverlayLayer& layer) { overlays_.push_back(&layer); }
  void removeOverlay(OverlayLayer& layer);
  void addLineLayer(LineLayer& layer) { lineLayers_.push_back(&layer); }
  void removeLineLayer(LineLayer& layer);

  // The camera the frame is drawn from: the first active, enabled one tagged "MainCamera",
  // else the first active, enabled one; none when there is no such camera.
  const Camera* activeCamera() const;
  // One whole frame on a screen of `screen` pixels, ended and ready to present.
  void draw(Vec2 screen);

  size_t meshCount() const { return meshes_.size(); }
  size_t cameraCount() const { return cameras_.size(); }

 private:
  void drawLights(render::Renderer& r);
  void drawLines(render::Renderer& r);

  std::vector<Camera*> cameras_;
  static constexpr size_t kMeshesAhead = 8192;  // a crowd's and its marks'
  std::vector<MeshRenderer*> meshes_;
  std::vector<Light*> lights_;
  std::vector<Atmosphere*> atmospheres_;
  std::vector<LineRenderer*> lines_;
  std::vector<ParticleEffect*> effects_;
  std::vector<OverlayLayer*> overlays_;
  std::vector<LineLayer*> lineLayers_;
  std::vector<Vec3> linePoints_;  // reused for lines given in object space
  render::Renderer* renderer_ = nullptr;
  render::SceneLighting baseLighting_;
  render::TextureId textures_[3] = {0, 0, 0};
  ModelLibrary models_;
  std::vector<render::MeshKind> modelKinds_;  // by model number; Box for a model that did not read
  DebugLog* log_ = nullptr;
  render::ShadowQuality shadowQuality_ = render::ShadowQuality::Low;
  float renderScale_ = 1;
  bool cameraShake_ = true;
};

}  // namespace ovr
