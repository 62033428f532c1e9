#include "shop/OpenLeval.h"

#include "flow/Cash.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "shop/ADDWheel.h"
#include "shop/garage_cars.h"
#include "shop/store_writes.h"

namespace ovr {

void OpenLeval::onFirstFrame() { interstitial.request(engine()); }

void OpenLeval::onFrame() {
  if (!shownOnce_ || shownPrice_ != ADDWheel::Paner) {
    text->setText("Buy$" + formatNumber(ADDWheel::Paner));
    shownOnce_ = true;
    shownPrice_ = ADDWheel::Paner;
  }
  Close = ADDWheel::NextWheel;
  if (AdService* ads = engine().service<AdService>()) ads->initialize([] {});
}

void OpenLeval::WHEELNEW0() { ++ADDWheel::NextWheel; }

void OpenLeval::WHEELB() { --ADDWheel::NextWheel; }

void OpenLeval::BuyB() {
  const int k = Close;
  // Car 0 is free; an index not yet wrapped (a press in the frame of a step) names no car.
  if (k < 1 || k >= kGarageCars) return;
  if (ADDWheel::Paner > Cash::CashF) return;
  SettingsStore& store = engine().store();
  const std::string_view priceKey = kGaragePriceKeys[static_cast<size_t>(k)];
  if (store.hasKey(priceKey))
    ADDWheel::Paner = 0;
  else
    Cash::CashF -= ADDWheel::Paner;
  store.deleteKey(kWheel1Key);
  ADDWheel::NextWheel = k;
  store.setInt(k == 1 ? kWheel1Key : kWheel2Key, k);
  ADDWheel::Paner = 0;
  store.setFloat(priceKey, 0);
  overwriteFloat(store, "CashF", Cash::CashF);
}

void OpenLeval::AllLeval() {
  // Shown first, then the scene changes without waiting for the advert to close.
  interstitial.showIfLoaded();
  engine().loadScene("loading");
}

}  // namespace ovr
