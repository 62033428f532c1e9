#include "engine/navigation/scene_geometry.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics.h"

namespace ovr {
namespace {

// Moves what was appended from `first` on out of the collider's own space.
void toWorld(nav::WalkableGeometry& g, size_t first, const Collider& c) {
  const Transform& t = c.transform();
  for (size_t i = first; i < g.vertices.size(); ++i) g.vertices[i] = t.transformPoint(g.vertices[i] + c.center);
}

void appendCollider(nav::WalkableGeometry& g, const Collider& c) {
  const size_t first = g.vertices.size();
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    Vec3 h = mesh->size * 0.5f;
    if (mesh->shape == "box") nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
    else nav::appendGround(g, {}, mesh->size.x, mesh->size.z);
  } else if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    Vec3 h = box->size * 0.5f;
    Vec3 s = c.transform().lossyScale();
    float height = std::abs(box->size.y * s.y);
    float width = std::min(std::abs(box->size.x * s.x), std::abs(box->size.z * s.z));
    nav::appendBox(g, -h, h, height <= width * 0.25f ? nav::SurfaceKind::Ground : nav::SurfaceKind::Obstacle);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    Vec3 h{sphere->radius, sphere->radius, sphere->radius};
    nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    Vec3 h{capsule->radius, std::max(capsule->height * 0.5f, capsule->radius), capsule->radius};
    nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
  } else {
    return;
  }
  toWorld(g, first, c);
}

}  // namespace

bool shapesWalkableGeometry(const Collider& staticCollider) {
  return staticCollider.isActiveAndEnabled() && !staticCollider.isTrigger;
}

nav::WalkableGeometry sceneWalkableGeometry(const Engine& world) {
  nav::WalkableGeometry g;
  gatherWalkableGeometry(world, g);
  return g;
}

void gatherWalkableGeometry(const Engine& world, nav::WalkableGeometry& g) {
  g.vertices.clear();
  g.indices.clear();
  g.kinds.clear();
  world.forEachComponent([&](Component& comp) {
    auto* c = dynamic_cast<Collider*>(&comp);
    if (c && !c->getComponent<Rigidbody>() && shapesWalkableGeometry(*c)) appendCollider(g, *c);
    return true;
  });
}

}  // namespace ovr
