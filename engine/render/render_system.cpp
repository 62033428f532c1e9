#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "backends/render/procedural_textures.h"
#include "engine/render/camera_view.h"
#include "platform/engine.h"

namespace ovr {
namespace {

template <class T>
void track(std::vector<T*>& list, Component& c) {
  // The cast gives null for another kind of component, so componentAlive can offer every component
  // to every list. Nothing looks for duplicates: a component reported alive twice would be drawn
  // twice.
  if (auto* t = dynamic_cast<T*>(&c)) list.push_back(t);
}

// Order matters only where the first one wins (cameras, the sun); meshes swap out in O(1).
template <class T>
void untrackOrdered(std::vector<T*>& list, Component& c) {
  auto it = std::find(list.begin(), list.end(), &c);
  if (it != list.end()) list.erase(it);
}
template <class T>
void untrackUnordered(std::vector<T*>& list, Component& c) {
  auto it = std::find(list.begin(), list.end(), &c);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

// Converts by number, so the two enums must list their shapes in the same order. For
// MeshShape::Model the result is a placeholder that draw replaces from modelKinds_.
render::MeshKind meshKindOf(MeshShape s) { return static_cast<render::MeshKind>(s); }

}  // namespace

RenderSystem::RenderSystem() {
  // The spawn that brings the most drawn objects yet adds to a list with room.
  // A level's last kill brings the next arrangement alive while the old one
  // still stands, so the lists hold two arrangements' worth.
  meshes_.reserve(kMeshesAhead);
  lines_.reserve(1024);
  effects_.reserve(2048);
  cameras_.reserve(64);
  lights_.reserve(64);
  atmospheres_.reserve(16);
}

void RenderSystem::componentAlive(Component& c) {
  track(cameras_, c);
  track(meshes_, c);
  track(lights_, c);
  track(atmospheres_, c);
  track(lines_, c);
  track(effects_, c);
}

void RenderSystem::componentRemoved(Component& c) {
  untrackOrdered(cameras_, c);
  untrackUnordered(meshes_, c);
  untrackOrdered(lights_, c);
  untrackOrdered(atmospheres_, c);
  untrackUnordered(lines_, c);
  untrackUnordered(effects_, c);
}

void RenderSystem::removeOverlay(OverlayLayer& layer) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &layer), overlays_.end());
}

void RenderSystem::removeLineLayer(LineLayer& layer) {
  lineLayers_.erase(std::remove(lineLayers_.begin(), lineLayers_.end(), &layer), lineLayers_.end());
}

void RenderSystem::setRenderer(render::Renderer* renderer) {
  if (renderer_)
    for (render::TextureId& t : textures_)
      if (t) renderer_->destroyTexture(std::exchange(t, 0));
  renderer_ = renderer;
  modelKinds_.clear();
  if (!renderer_) return;
  baseLighting_ = renderer_->lighting();
  renderer_->setShadowQuality(shadowQuality_);
  renderer_->setRenderScale(renderScale_);
  for (int i = 0; i < models_.size(); ++i) {
    render::MeshData mesh;
    std::string error;
    if (models_.read(i, mesh, error)) {
      modelKinds_.push_back(renderer_->addMesh(mesh));
    } else {
      // A model that does not read shows as a box, so the scene still plays.
      if (log_) log_->line(error);
      modelKinds_.push_back(render::MeshKind::Box);
    }
  }
  textures_[static_cast<int>(SurfaceTexture::Checker)] =
      renderer_->createTexture(render::checkerImage(256, 8, {1, 1, 1, 1}, {0.7f, 0.7f, 0.7f, 1}));
  textures_[static_cast<int>(SurfaceTexture::Noise)] =
      renderer_->createTexture(render::noiseImage(128, 7, {0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1}));
}

void RenderSystem::setShadowQuality(render::ShadowQuality quality) {
  shadowQuality_ = quality;
  if (renderer_) renderer_->setShadowQuality(quality);
}

void RenderSystem::setRenderScale(float scale) {
  renderScale_ = scale;
  if (renderer_) renderer_->setRenderScale(scale);
}

const Camera* RenderSystem::activeCamera() const {
  const Camera* fallback = nullptr;
  for (const Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->object().compareTag("MainCamera")) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

void RenderSystem::drawLights(render::Renderer& r) {
  render::SceneLighting lighting = baseLighting_;
  bool sunSet = false;
  for (const Light* l : lights_) {
    if (!l->isActiveAndEnabled()) continue;
    if (l->directional()) {
      if (sunSet) continue;
      sunSet = true;
      lighting.sun = {l->transform().forward(), l->color, l->intensity};
    } else {
      r.addPointLight({l->transform().position(), l->color, l->intensity, l->range});
    }
  }
  for (const Atmosphere* a : atmospheres_) {
    if (!a->isActiveAndEnabled()) continue;
    lighting.sky = {true, a->zenithColor, a->horizonColor, a->groundColor, a->sunGlow};
    lighting.ambient = a->ambientColor;
    // Fog is on only if its end lies beyond its start; 50 to 50 switches it off.
    lighting.fog = {a->fogEnd > a->fogStart, a->horizonColor, a->fogStart, a->fogEnd};
    // The sun's colour and strength come from the atmosphere even when a directional light is set;
    // that light keeps only its direction, unless sunFromHere takes this too.
    lighting.sun.colour = a->sunColor;
    lighting.sun.intensity = a->sunIntensity;
    if (a->sunFromHere) lighting.sun.direction = a->transform().forward();
    break;
  }
  r.setLighting(lighting);
}

void RenderSystem::drawLines(render::Renderer& r) {
  for (const LineRenderer* line : lines_) {
    if (!line->isActiveAndEnabled() || line->points.size() < 2) continue;
    if (line->useWorldSpace) {
      r.drawLineStrip(line->points, line->color, line->width);
      continue;
    }
    linePoints_.clear();
    const Transform& t = line->transform();
    for (Vec3 p : line->points) linePoints_.push_back(t.transformPoint(p));
    r.drawLineStrip(linePoints_, line->color, line->width);
  }
}

float RenderSystem::shakeAt(Vec3 eye) const {
  float strongest = 0;
  for (const ParticleEffect* e : effects_) {
    if (e->shake <= 0 || !e->isPlaying() || !e->object().activeInHierarchy()) continue;
    float fade = 1 - e->askedFor() / 0.25f;
    if (fade <= 0) continue;
    float distance = (e->transform().position() - eye).length();
    float reach = distance <= 10 ? 1 : std::max(0.0f, 1 - (distance - 10) / 20);
    strongest = std::max(strongest, std::min(e->shake, 1.0f) * fade * reach);
  }
  return strongest;
}

void RenderSystem::draw(Vec2 screen) {
  if (!renderer_) return;
  render::Renderer& r = *renderer_;
  render::FrameCamera camera;
  if (const Camera* c = activeCamera()) {
    camera = frameCameraOf(*c, screen);
    float shake = cameraShake_ ? shakeAt(camera.position) : 0;
    if (shake > 0) {
      // Smooth noise of game time, so a replay shakes the same and no random number is drawn.
      // Linear in the strength: a gun's small shake (0.25) must still read on a phone's screen,
      // while a blast's full one moves the view as far as before.
      float t = c->engine().time().time * 37.0f, amount = shake;
      Vec3 right = camera.rotation * Vec3::right(), up = camera.rotation * Vec3::up();
      camera.position += right * (std::sin(t) * 0.5f + std::sin(t * 2.3f) * 0.3f) * 0.25f * amount +
                         up * (std::sin(t * 1.7f + 1) * 0.5f + std::sin(t * 3.1f) * 0.3f) * 0.18f * amount;
      // A nod and a sway beside the roll: the view's edges move, which is what the eye catches.
      camera.rotation = camera.rotation * Quat::euler({std::sin(t * 1.9f + 0.5f) * 1.6f * amount,
                                                       std::sin(t * 1.1f + 1.5f) * 1.2f * amount,
                                                       std::sin(t * 1.3f + 2) * 2.5f * amount});
    }
  }
  camera.viewportWidth = static_cast<int>(screen.x);
  camera.viewportHeight = static_cast<int>(screen.y);
  r.beginFrame(camera);
  drawLights(r);

  for (const MeshRenderer* m : meshes_) {
    if (!m->isActiveAndEnabled()) continue;
    render::Material material{m->color, textures_[static_cast<int>(m->surface())], m->textureScale, m->unlit};
    render::MeshKind kind = meshKindOf(m->shape());
    if (m->shape() == MeshShape::Model) {
      if (m->model() < 0 || m->model() >= static_cast<int>(modelKinds_.size())) continue;
      kind = modelKinds_[static_cast<std::size_t>(m->model())];
    }
    r.drawMesh(kind, m->transform().localToWorld(), material);
  }
  drawLines(r);
  for (LineLayer* layer : lineLayers_) layer->drawLines(r);
  for (const ParticleEffect* e : effects_) {
    if (!e->object().activeInHierarchy()) continue;
    for (const Particle& p : e->particles()) r.drawParticle(p.position, e->sizeAt(p), e->colourAt(p));
    // A flash lights what is round it for as long as it lasts.
    if (e->glow > 0 && !e->particles().empty()) {
      const Particle& youngest = e->particles().back();
      r.addPointLight({youngest.position, e->colourAt(youngest), e->glow, e->glowRange});
    }
  }
  for (OverlayLayer* layer : overlays_) layer->drawOverlay(r, screen);
  r.endFrame();
}

}  // namespace ovr
