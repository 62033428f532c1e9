#include "flow/ShopOffer.h"

#include <cstdio>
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

// The offer's label is first written when the defeat panel comes up, in play.
void ShopOffer::onLoaded() {
  if (Label) Label->reserveText(kLabelRoom);
}

void ShopOffer::onFrame() {
  price = cheapestUpgradeStep(engine().store());
  const bool affordable = price > 0 && Cash::CashF >= price;
  if (Offer && Offer->activeSelf() != affordable) Offer->setActive(affordable);
  if (Label && affordable && price != shownPrice_) {
    shownPrice_ = price;
    // Written into the label's own room: the defeat panel's offer allocates nothing.
    char text[kLabelRoom];
    std::snprintf(text, sizeof text, "Upgrade in the shop: $%s", formatNumber(price).c_str());
    Label->copyText(text);
  }
}

void ShopOffer::takeOffer() {
  OpenShop = true;
  engine().loadScene("Scene");
}

}  // namespace ovr
