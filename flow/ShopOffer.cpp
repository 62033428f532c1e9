#include "flow/ShopOffer.h"

#include <string>

#include "flow/Cash.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "shop/upgrade_track.h"

namespace ovr {

float cheapestUpgradeStep(const SettingsStore& store) {
  float cheapest = 0;
  for (const UpgradeTrack* track : {&kDamageTrack, &kHeatTrack, &kRangeTrack}) {
    int step = 1;
    float slider = 0, stepPrice = 0;
    bool pressed = false;
    walkBoughtSteps(store, *track, {step, slider, stepPrice, pressed});
    if (stepPrice > 0 && (cheapest == 0 || stepPrice < cheapest)) cheapest = stepPrice;
  }
  return cheapest;
}

void ShopOffer::onFrame() {
  price = cheapestUpgradeStep(engine().store());
  const bool affordable = price > 0 && Cash::CashF >= price;
  if (Offer && Offer->activeSelf() != affordable) Offer->setActive(affordable);
  if (Label && affordable && price != shownPrice_) {
    shownPrice_ = price;
    Label->setText("Upgrade in the shop: $" + formatNumber(price));
  }
}

void ShopOffer::takeOffer() {
  OpenShop = true;
  engine().loadScene("Scene");
}

}  // namespace ovr
