/*
 * Polls two toggles each frame and sets the whole view again from them, so no view depends on what
 * was shown before. The first frame clears both toggles, which makes the main view the starting
 * one.
 */
#include "shop/CameraWheel.h"

namespace ovr {

void CameraWheel::onFirstFrame() {
  toggle->setIsOn(false);
  togglegun->setIsOn(false);
  TACHCAMERA[0]->setActive(false);
}

void CameraWheel::showPanels(bool shown) {
  for (size_t i = 0; i < 3; ++i) slider[i]->setActive(shown);
}

void CameraWheel::showBrowsing(bool shown) {
  ButtenNext[0]->setActive(shown);
  ButtenNext[1]->setActive(shown);
  ButtenBuy->setActive(shown);
}

void CameraWheel::onFrame() {
  const bool carView = toggle->isOn();
  const bool upgradeView = togglegun->isOn();
  if (!carView && !upgradeView) {
    TACHCAMERA[0]->setActive(true);
    // This camera is switched on here and is not switched off by the other two views.
    CameraNext[0]->setActive(true);
    CameraNext[1]->setActive(false);
    CameraNext[2]->setActive(false);
    showPanels(false);
    showBrowsing(false);
    toggle->object().setActive(true);
    togglegun->object().setActive(true);
    toggleCar->object().setActive(true);
  }
  // Both on: the car view first, then the upgrade view over it.
  if (carView) {
    TACHCAMERA[0]->setActive(false);
    CameraNext[1]->setActive(true);
    CameraNext[2]->setActive(false);
    showPanels(false);
    showBrowsing(true);
    // The active view's own toggle stays visible as the way back, while the other two are hidden.
    toggle->object().setActive(true);
    toggleCar->object().setActive(false);
    togglegun->object().setActive(false);
  }
  // Running last, this block overrides the car view's settings when both toggles are on.
  if (upgradeView) {
    TACHCAMERA[0]->setActive(false);
    CameraNext[1]->setActive(false);
    CameraNext[2]->setActive(true);
    showPanels(true);
    showBrowsing(false);
    togglegun->object().setActive(true);
    toggleCar->object().setActive(false);
    toggle->object().setActive(false);
  }
}

}  // namespace ovr
