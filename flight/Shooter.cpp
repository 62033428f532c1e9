/*
 * Launch adds launchSpeed along the forward axis as a velocity change, so the body's mass does not
 * matter; without a body it does nothing.
 */
#include "flight/Shooter.h"

namespace ovr::flight {

void Shooter::onAlive() { rigidbody_ = getComponent<ovr::Rigidbody>(); }

void Shooter::onFirstFrame() {
  if (launchOnStart) Launch();
}

void Shooter::Launch() {
  if (ovr::Rigidbody* body = rigidbody_.get())
    body->addForce(transform().forward() * launchSpeed, ForceMode::VelocityChange);
}

}  // namespace ovr::flight
