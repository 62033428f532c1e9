#include "engine/debug_draw/debug_draw.h"

#include "engine/debug_draw/collider_wireframe.h"

namespace ovr {
namespace {

// Drawn a little above the walkable surface it outlines, so the ground does not hide it.
constexpr float kNavLift = 0.03f;

}  // namespace

DebugDraw::DebugDraw(RenderSystem& rendering, PhysicsSystem& physics, const NavigationSystem& navigation)
    : rendering_(rendering), physics_(physics), navigation_(navigation) {
  componentRays_.reserve(256);
}

DebugDraw::~DebugDraw() { setEnabled(false); }

void DebugDraw::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  physics_.recordRays(on);
  if (on) {
    rendering_.addLineLayer(*this);
  } else {
    rendering_.removeLineLayer(*this);
    edgesOf_ = nullptr;
    navEdges_.clear();
    componentRays_.clear();
  }
}

void DebugDraw::ray(Vec3 from, Vec3 direction, Color color) {
  if (enabled_ && componentRays_.size() < kMaxComponentRays) componentRays_.push_back({from, from + direction, color});
}

void DebugDraw::drawLines(render::Renderer& r) {
  physics_.forEachCollider([&](const Collider& c) {
    drawColliderWireframe(r, c, c.isTrigger ? kTrigger : kCollider);
  });
  for (const PhysicsSystem::CastRay& ray : physics_.raysThisFrame())
    r.drawLine(ray.from, ray.to, ray.hit ? kRayHit : kRayMiss, 2);
  for (const ComponentRay& ray : componentRays_) r.drawLine(ray.from, ray.to, ray.color, 2);
  drawNavMesh(r);
}

void DebugDraw::drawNavMesh(render::Renderer& r) {
  const nav::NavMesh* mesh = navigation_.currentMesh();
  if (!mesh) return;
  // A new scene's mesh may sit where the last one was freed: its size tells them apart too.
  if (mesh != edgesOf_ || mesh->polygonCount() != edgesPolygons_) {
    mesh->polygonEdges(navEdges_);
    for (Vec3& p : navEdges_) p.y += kNavLift;
    edgesOf_ = mesh;
    edgesPolygons_ = mesh->polygonCount();
  }
  for (size_t i = 0; i + 1 < navEdges_.size(); i += 2) r.drawLine(navEdges_[i], navEdges_[i + 1], kNavMesh);
}

}  // namespace ovr
