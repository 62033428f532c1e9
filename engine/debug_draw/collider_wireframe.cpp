/*
 * Draws a collider as lines by testing which concrete type it is; a type not handled draws
 * nothing. Boxes are built from eight corners in local space and then transformed, so they follow
 * rotation and uneven scale, while spheres and capsules are built in world space from a
 * transformed centre and a radius scaled by hand.
 */
#include "engine/debug_draw/collider_wireframe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/transform.h"

namespace ovr {
namespace {

constexpr int kCircleSegments = 24;
// Lines sit this far outside the faces they outline, so the faces do not hide them.
constexpr float kLift = 0.01f;

// A box of half extents `h` around `centre`, in the object's space.
void drawBox(render::Renderer& r, const Transform& t, Vec3 centre, Vec3 h, Color colour) {
  const Vec3 s = t.lossyScale();
  // The lift is divided by the scale because transformPoint multiplies it back: a half extent of
  // 0.5 at scale 2 becomes 0.505 here and 1.01 in the world. The floor of 1e-4 avoids dividing by
  // zero on a flattened axis.
  auto lifted = [&](float half, float scale) { return half + kLift / std::max(std::fabs(scale), 1e-4f); };
  h = {lifted(h.x, s.x), lifted(h.y, s.y), lifted(h.z, s.z)};
  std::array<Vec3, 8> c;
  for (int i = 0; i < 8; ++i)
    c[static_cast<size_t>(i)] = t.transformPoint(
        centre + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  // Corners differing in one bit of their index share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) r.drawLine(c[static_cast<size_t>(i)], c[static_cast<size_t>(i | bit)], colour);
}

// A circle (or an arc from `from` to `to` radians) of `radius` around `centre` in the plane of u and v.
void drawArc(render::Renderer& r, Vec3 centre, Vec3 u, Vec3 v, float radius, Color colour, float from = 0,
             float to = 2 * kPi) {
  // Segments are in proportion to the angle, so a half turn gets about half of kCircleSegments,
  // and never fewer than two.
  const int segments = std::max(2, static_cast<int>(std::ceil(kCircleSegments * (to - from) / (2 * kPi))));
  auto at = [&](int i) {
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    return centre + u * (std::cos(a) * radius) + v * (std::sin(a) * radius);
  };
  Vec3 last = at(0);
  for (int i = 1; i <= segments; ++i) {
    Vec3 next = at(i);
    r.drawLine(last, next, colour);
    last = next;
  }
}

float largest(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

void drawColliderWireframe(render::Renderer& r, const Collider& collider, Color colour) {
  const Transform& t = collider.transform();
  const Vec3 s = t.lossyScale();
  const Vec3 x = t.right(), y = t.up(), z = t.forward();
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    drawBox(r, t, collider.center, box->size * 0.5f, colour);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const Vec3 c = t.transformPoint(collider.center);
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -3, 2) gives 1.5 plus the lift.
    const float radius = sphere->radius * std::max(largest(s.x, s.y), std::fabs(s.z)) + kLift;
    drawArc(r, c, x, y, radius, colour);
    drawArc(r, c, y, z, radius, colour);
    drawArc(r, c, z, x, radius, colour);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const Vec3 c = t.transformPoint(collider.center);
    const float radius = capsule->radius * largest(s.x, s.z) + kLift;
    // Distance from the capsule's centre to each cap's centre. A capsule no taller than its own
    // width gets 0, so both caps meet as a sphere.
    const float half = std::max(capsule->height * std::fabs(s.y) * 0.5f - radius, 0.0f);
    const Vec3 top = c + y * half, bottom = c - y * half;
    drawArc(r, top, x, z, radius, colour);
    drawArc(r, bottom, x, z, radius, colour);
    for (Vec3 side : {x, x * -1.0f, z, z * -1.0f}) r.drawLine(top + side * radius, bottom + side * radius, colour);
    for (Vec3 u : {x, z}) {
      // Angles from 0 to pi have a positive sine and bulge along +y for the top cap; pi to 2 pi
      // bulge along -y for the bottom.
      drawArc(r, top, u, y, radius, colour, 0, kPi);
      drawArc(r, bottom, u, y, radius, colour, kPi, 2 * kPi);
    }
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (mesh->shape == "box") {
      drawBox(r, t, collider.center, mesh->size * 0.5f, colour);
    } else {
      // A shape other than "box" is drawn as a flat rectangle at the centre's height, with size.y
      // unused.
      const float hx = mesh->size.x * 0.5f, hz = mesh->size.z * 0.5f;
      const float lift = kLift / std::max(std::fabs(s.y), 1e-4f);
      std::array<Vec3, 4> c{t.transformPoint(collider.center + Vec3{-hx, lift, -hz}),
                            t.transformPoint(collider.center + Vec3{hx, lift, -hz}),
                            t.transformPoint(collider.center + Vec3{hx, lift, hz}),
                            t.transformPoint(collider.center + Vec3{-hx, lift, hz})};
      for (size_t i = 0; i < 4; ++i) r.drawLine(c[i], c[(i + 1) % 4], colour);
    }
  }
}

}  // namespace ovr
