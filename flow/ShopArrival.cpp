#include "flow/ShopArrival.h"

#include "flow/ShopOffer.h"

namespace ovr {

void ShopArrival::onFirstFrame() {
  pending_ = ShopOffer::OpenShop;
  ShopOffer::OpenShop = false;
}

// On the first frame step, after every first frame: the shop's own view switch
// sets its views up on its first frame, and the switch must come after it.
void ShopArrival::onFrame() {
  if (!pending_) return;
  pending_ = false;
  if (Upgrades && !Upgrades->isOn()) Upgrades->setIsOn(true);
}

}  // namespace ovr
