#include "engine/navigation/scene_geometry.h"

#include <algorithm>
#include <cstring>

#include "engine/access.h"
#include "engine/world.h"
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
  // Read before anything is appended, so that toWorld moves only this collider's vertices; earlier
  // ones are already in world space and would be transformed twice.
  const size_t first = g.vertices.size();
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    Vec3 h = mesh->size * 0.5f;
    if (mesh->shape == "box") nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
    else nav::appendGround(g, {}, mesh->size.x, mesh->size.z);
  } else if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    Vec3 h = box->size * 0.5f;
    Vec3 s = c.transform().lossyScale();
    // Absolute values let a mirrored (negative) scale measure the same. An unscaled 10 x 0.5 x 4
    // box has height 0.5 against 4 * 0.25 = 1, so it is ground; with a y scale of 3 its height is
    // 1.5 and it is an obstacle.
    float height = std::abs(box->size.y * s.y);
    float width = std::min(std::abs(box->size.x * s.x), std::abs(box->size.z * s.z));
    nav::appendBox(g, -h, h, height <= width * 0.25f ? nav::SurfaceKind::Ground : nav::SurfaceKind::Obstacle);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    Vec3 h{sphere->radius, sphere->radius, sphere->radius};
    nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    // The half height never drops below the radius: radius 0.5 with height 0.6 gives 0.5, not 0.3.
    Vec3 h{capsule->radius, std::max(capsule->height * 0.5f, capsule->radius), capsule->radius};
    nav::appendBox(g, -h, h, nav::SurfaceKind::Obstacle);
  } else {
    return;
  }
  toWorld(g, first, c);
}

// Whether objects are active once a set of them is switched on and off.
class Switched {
 public:
  Switched(std::span<Object* const> on, std::span<Object* const> off) : on_(on), off_(off) {}

  bool activeInHierarchy(const Object& o) const {
    if (!touched(o)) return o.activeInHierarchy();
    const bool self = listed(on_, o) || (!listed(off_, o) && o.activeSelf());
    if (!self) return false;
    const Object* parent = o.parent();
    return parent ? activeInHierarchy(*parent) : true;
  }
  bool shapes(const Collider& c) const { return c.enabled() && !c.isTrigger && activeInHierarchy(c.object()); }

  // What the world's bringAlive() adds for `o` switched on, in its order:
  // the object's components not alive yet, then its children's, depth first.
  template <class Visit>
  void forEachComingAlive(const Object& o, Visit& visit) const {
    if (!activeInHierarchy(o)) return;
    for (const auto& comp : o.components()) {
      if (ComponentAccess::alive(*comp)) continue;
      auto* c = dynamic_cast<const Collider*>(comp.get());
      if (c && !o.getComponent<Rigidbody>() && shapes(*c)) visit(*c);
    }
    for (const Transform* child : o.transform().children()) forEachComingAlive(child->object(), visit);
  }

 private:
  static bool listed(std::span<Object* const> list, const Object& o) {
    return std::find(list.begin(), list.end(), &o) != list.end();
  }
  bool touched(const Object& o) const {
    for (const Object* a = &o; a; a = a->parent())
      if (listed(on_, *a) || listed(off_, *a)) return true;
    return false;
  }

  std::span<Object* const> on_, off_;
};

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool sameGeometry(const nav::WalkableGeometry& a, const nav::WalkableGeometry& b) {
  return sameBits(a.vertices, b.vertices) && sameBits(a.indices, b.indices) && sameBits(a.kinds, b.kinds);
}

nav::WalkableGeometry switchedWalkableGeometry(const World& world, std::span<Object* const> switchedOn,
                                               std::span<Object* const> switchedOff) {
  nav::WalkableGeometry g;
  switchedWalkableGeometry(world, switchedOn, switchedOff, g);
  return g;
}

void switchedWalkableGeometry(const World& world, std::span<Object* const> switchedOn,
                              std::span<Object* const> switchedOff, nav::WalkableGeometry& g) {
  const Switched after(switchedOn, switchedOff);
  // As sceneWalkableGeometry() walks them: the live components in the order
  // they came alive, then those the switch brings alive.
  auto forEach = [&](auto&& visit) {
    for (const Component* comp : world.aliveComponents()) {
      auto* c = dynamic_cast<const Collider*>(comp);
      if (c && !c->getComponent<Rigidbody>() && after.shapes(*c)) visit(*c);
    }
    for (const Object* o : switchedOn)
      if (o) after.forEachComingAlive(*o, visit);
  };
  // Counted first, so the lists are made once rather than grown (a box is 24 corners and 12 triangles).
  size_t colliders = 0;
  forEach([&](const Collider&) { ++colliders; });
  g.clear();
  g.vertices.reserve(colliders * 24);
  g.indices.reserve(colliders * 36);
  g.kinds.reserve(colliders * 12);
  forEach([&](const Collider& c) { appendCollider(g, c); });
}

bool shapesWalkableGeometry(const Collider& staticCollider) {
  return staticCollider.isActiveAndEnabled() && !staticCollider.isTrigger;
}

nav::WalkableGeometry sceneWalkableGeometry(const Engine& world) {
  nav::WalkableGeometry g;
  gatherWalkableGeometry(world, g);
  return g;
}

void gatherWalkableGeometry(const Engine& world, nav::WalkableGeometry& g) {
  g.clear();
  world.forEachComponent([&](Component& comp) {
    auto* c = dynamic_cast<Collider*>(&comp);
    if (c && !c->getComponent<Rigidbody>() && shapesWalkableGeometry(*c)) appendCollider(g, *c);
    return true;
  });
}

}  // namespace ovr
