// On the menu: arriving from the defeat panel's shop offer, the upgrade
// panels open at once, as a tap on the Upgrades switch would open them.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class ShopArrival : public Component {
 public:
  Ref<Toggle> Upgrades;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool pending_ = false;
};

}  // namespace ovr
