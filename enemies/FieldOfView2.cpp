/*
 * Runs two separate jobs: a repeating search that rebuilds visibleTargets, and a per-frame debug
 * drawing that reads it. The search narrows candidates by distance, then angle, then line of
 * sight, leaving the ray cast to those that passed the cheaper tests. The scratch list inRadius_
 * is a member, so its storage can be reused between searches.
 */
#include "enemies/FieldOfView2.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace ovr {
namespace {

constexpr Color kCone{1.0f, 0.6f, 0.1f, 1};
constexpr Color kSeen{1.0f, 0.1f, 0.1f, 1};
constexpr int kArcSegments = 12;

}  // namespace

void FieldOfView2::onFirstFrame() {
  engine().repeat(*this, kSearchPeriod, kSearchPeriod, [this] { FindVisibleTargets(); });
}

// Angle 0 points along +Z and 90 along +X. With a yaw of 30, a local -45 becomes -15.
Vec3 FieldOfView2::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
  if (!angleIsGlobal) angleInDegrees += transform().eulerAngles().y;
  const float a = angleInDegrees * (kPi / 180);
  return {std::sin(a), 0, std::cos(a)};
}

void FieldOfView2::FindVisibleTargets() {
  visibleTargets.clear();
  const Vec3 eye = transform().position();
  const Vec3 forward = transform().forward();
  overlapSphere(engine(), eye, viewRadius, static_cast<uint32_t>(targetMask), inRadius_);
  for (Collider* c : inRadius_) {
    const Vec3 to = c->transform().position() - eye;
    const Vec3 dir = to.normalized();
    // In double: a target at exactly half the angle must not slip inside by a rounding.
    const double cosine = std::clamp(static_cast<double>(dot(forward, dir)), -1.0, 1.0);
    // With viewAngle 90, a target at 44 degrees passes and one at 45 is skipped. Without the
    // clamp, a cosine rounded below -1 would make acos NaN, the comparison false, and a target
    // straight behind would pass.
    if (std::acos(cosine) * (180 / 3.14159265358979323846) >= viewAngle / 2.0) continue;
    RaycastHit hit;
    // The ray ends at the target's position, so an obstacle beyond it hides nothing.
    if (raycast(engine(), eye, dir, to.length(), static_cast<uint32_t>(obstacleMask), hit)) continue;
    visibleTargets.push_back(&c->object());
  }
}

void FieldOfView2::onFrame() {
  DebugRays* rays = engine().service<DebugRays>();
  if (!rays || !rays->drawing()) return;
  const Vec3 eye = transform().position();
  const float half = viewAngle / 2;
  Vec3 last = eye + DirFromAngle(-half, false) * viewRadius;
  rays->ray(eye, last - eye, kCone);
  // Twelve chords approximate the arc: an opening of 120 degrees gives 10 degrees each.
  for (int i = 1; i <= kArcSegments; ++i) {
    const Vec3 p = eye + DirFromAngle(-half + viewAngle * i / kArcSegments, false) * viewRadius;
    rays->ray(last, p - last, kCone);
    last = p;
  }
  rays->ray(eye, last - eye, kCone);
  for (const Ref<Object>& t : visibleTargets)
    if (const Object* o = t.get()) rays->ray(eye, o->transform().position() - eye, kSeen);
}

}  // namespace ovr
