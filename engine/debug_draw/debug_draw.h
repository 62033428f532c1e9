// The desktop build's debug drawing: every collider in the physics world as a
// wireframe (triggers in their own colour), the rays cast through the physics
// queries in the frame, the navigation mesh's polygon edges and the rays that
// components ask for (DebugRays), drawn as lines over the frame. F4 in the
// window toggles it, --debug-draw starts it on.
//
// While off it is not on the render system's list and the physics system keeps
// no rays, so it costs nothing per frame.
#pragma once

#include <vector>

#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/system.h"
#include "platform/render.h"

namespace ovr {

class DebugDraw final : public LineLayer, public EngineSystem, public DebugRays {
 public:
  // Components' rays kept for one frame at the most; more are dropped.
  static constexpr size_t kMaxComponentRays = 4096;

  static constexpr Color kCollider{0.1f, 1.0f, 0.1f, 1};
  static constexpr Color kTrigger{1.0f, 0.2f, 1.0f, 1};
  static constexpr Color kRayHit{1.0f, 1.0f, 0.1f, 1};
  static constexpr Color kRayMiss{1.0f, 0.15f, 0.1f, 1};
  static constexpr Color kNavMesh{0.1f, 0.8f, 1.0f, 1};

  DebugDraw(RenderSystem& rendering, PhysicsSystem& physics, const NavigationSystem& navigation);
  ~DebugDraw() override;
  DebugDraw(const DebugDraw&) = delete;
  DebugDraw& operator=(const DebugDraw&) = delete;

  void setEnabled(bool on);
  void toggle() { setEnabled(!enabled_); }
  bool enabled() const { return enabled_; }

  void drawLines(render::Renderer& renderer) override;

  // EngineSystem: a frame's component rays are forgotten when the next begins.
  void frameBegin(World&) override { componentRays_.clear(); }
  // DebugRays
  bool drawing() const override { return enabled_; }
  void ray(Vec3 from, Vec3 direction, Color color) override;
  size_t componentRayCount() const { return componentRays_.size(); }

 private:
  void drawNavMesh(render::Renderer& renderer);

  RenderSystem& rendering_;
  PhysicsSystem& physics_;
  const NavigationSystem& navigation_;
  bool enabled_ = false;
  // The mesh's edges are read once per mesh, not per frame.
  const nav::NavMesh* edgesOf_ = nullptr;
  int edgesPolygons_ = -1;
  std::vector<Vec3> navEdges_;
  struct ComponentRay {
    Vec3 from, to;
    Color color;
  };
  std::vector<ComponentRay> componentRays_;
};

}  // namespace ovr
