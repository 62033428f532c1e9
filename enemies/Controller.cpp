/*
 * Takes its rigid body once and uses that same one in every physics step.
 */
#include "enemies/Controller.h"

namespace ovr {

void Controller::onFirstFrame() {
  myRigidbody = getComponent<Rigidbody>();
  takeCamera();
}

}  // namespace ovr
