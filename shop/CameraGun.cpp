/*
 * Clears its toggle at the start; while the toggle is off, the cameras are left untouched.
 */
#include "shop/CameraGun.h"

namespace ovr {

void CameraGun::onFirstFrame() {
  toggle = getComponent<Toggle>();
  toggle->setIsOn(false);
}

void CameraGun::onFrame() {
  if (!toggle->isOn()) return;
  Cameras[0]->setActive(false);
  Cameras[1]->setActive(false);
  Cameras[2]->setActive(true);
}

}  // namespace ovr
