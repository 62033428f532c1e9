/*
 * Throws MissingReference, naming the rigidbody field, when a physics step finds no body on the
 * object.
 */
#include "enemies/Controller2.h"

namespace ovr {

void Controller2::onFirstFrame() {
  rigidbody = getComponent<Rigidbody>();
  takeCamera();
}

void Controller2::onPhysicsStep() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) throw MissingReference{&rigidbody};
  step(*body);
}

}  // namespace ovr
