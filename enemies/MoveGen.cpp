/*
 * Each frame picks its target afresh, turns the body one step toward it, then sets the gun from
 * the body's new rotation.
 */
#include "enemies/MoveGen.h"

#include "platform/engine.h"

namespace ovr {

void MoveGen::onFrame() {
  found_.clear();
  engine().findAllWithTag("Enemy", found_);
  Enemys.assign(found_.begin(), found_.end());
  if (found_.empty()) return;
  DistnionPoint = found_.front();
  const Vec3 dir = DistnionPoint->transform().position() - transform().position();
  const Quat level = Quat::lookRotation(dir, Vec3::up());
  const Quat aimed = Quat::lookRotation(dir, Vec3::forward());
  const float dt = engine().time().deltaTime;
  // A 0.02 second frame gives 1000 * 0.02 * 0.02 = 0.4 degrees.
  const float step = kTurnRate * dt * dt;
  transform().rotateTowards(level, step);
  // Starts from the body's rotation, not the gun's own, so the body must turn first.
  Gan->transform().setRotation(rotateTowards(transform().rotation(), aimed, step));
  DistnionPoint = nullptr;
}

}  // namespace ovr
