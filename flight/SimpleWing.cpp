#include "flight/SimpleWing.h"

#include "flight/body_lookup.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace ovr::flight {

void SimpleWing::onAlive() {
  rigidbody_ = nearestBody(object());
  if (!rigidbody_) engine().log().line("ERROR: " + object().name() + ": SimpleWing has no rigidbody on self or parent!");
  if (!wing) engine().log().line("ERROR: " + object().name() + ": SimpleWing has no defined wing curves!");
}

float SimpleWing::AngleOfAttack() const {
  const ovr::Rigidbody* body = rigidbody_.get();
  if (!body) return 0;
  const float up = dot(body->velocity(), transform().up());
  return up >= 0 ? -angleOfAttack : angleOfAttack;
}

// A wing of no size would make no force at all; it keeps a sliver of area.
void SimpleWing::onFrame() {
  if (dimensions.x <= 0) dimensions.x = 0.01f;
  if (dimensions.y <= 0) dimensions.y = 0.01f;

  // In the debug view: the lift along the wing's up axis, the drag against the motion.
  DebugRays* rays = engine().service<DebugRays>();
  const ovr::Rigidbody* body = rigidbody_.get();
  if (!rays || !rays->drawing() || !body) return;
  const Vec3 at = transform().position();
  rays->ray(at, transform().up() * (liftForce * kDebugRayScale), Color{0, 0, 1, 1});
  rays->ray(at, -body->velocity().normalized() * (dragForce * kDebugRayScale), Color{1, 0, 0, 1});
}

void SimpleWing::onPhysicsStep() {
  ovr::Rigidbody* body = rigidbody_.get();
  const WingCurves* curves = wing.get();
  if (!body || !curves) return;
  const Transform& t = transform();
  const Vec3 at = applyForcesToCenter ? body->worldCenterOfMass() : t.position();

  // Air across the span does nothing to a flat wing.
  Vec3 local = t.inverseTransformDirection(body->velocityAtPoint(t.position()));
  local.x = 0;
  angleOfAttack = angleBetween(Vec3::forward(), local);
  liftCoefficient = curves->GetLiftAtAaoA(angleOfAttack);
  dragCoefficient = curves->GetDragAtAaoA(angleOfAttack);

  const float speed2 = local.sqrLength();
  liftForce = liftMultiplier * speed2 * liftCoefficient * WingArea();
  dragForce = dragMultiplier * speed2 * dragCoefficient * WingArea();
  // Flow from below lifts the wing up; flow from above pushes it down.
  liftForce = -liftForce * (local.y >= 0 ? 1.0f : -1.0f);

  const Vec3 velocity = body->velocity();
  body->addForceAtPosition(cross(velocity, t.right()).normalized() * liftForce, at);
  body->addForceAtPosition(-velocity.normalized() * dragForce, at);
}

}  // namespace ovr::flight
