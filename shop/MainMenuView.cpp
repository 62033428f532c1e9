/*
 * One flag from both toggles drives every menu entry each frame.
 */
#include "shop/MainMenuView.h"

namespace ovr {

void MainMenuView::onFrame() {
  const bool mainView = !carView->isOn() && !upgradeView->isOn();
  for (size_t i = 0; i < menu.size(); ++i) menu[i]->setActive(mainView);
}

}  // namespace ovr
