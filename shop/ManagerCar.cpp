/*
 * Steps through the cars, prices the one shown and records the owned choice for the levels. The
 * buttons just move the index; the next frame wraps it, shows the model and sets the price that
 * sell then charges.
 */
#include "shop/ManagerCar.h"

#include "flow/Cash.h"
#include "flow/playerLevel.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "shop/carousel_keys.h"
#include "shop/store_writes.h"

namespace ovr {

void ManagerCar::showOnly(int index) {
  for (int i = 0; i < kCarouselEntries; ++i) car[static_cast<size_t>(i)]->setActive(i == index);
}

void ManagerCar::onFrame() {
  // The price is worked out further down, so the label follows one frame later; text is formatted
  // again just when the price changes.
  if (!shownOnce_ || shownPrice_ != sallCar) {
    text->setText("$" + formatNumber(sallCar));
    shownOnce_ = true;
    shownPrice_ = sallCar;
  }
  // 4 becomes 0 and -1 becomes 3, which keeps the table lookups in range.
  NumberCarSell = wrapIndex(NumberCarSell, kCarouselEntries);
  // The choice of the frame before: a car shown now counts from the next frame.
  playerLevel::NumberPlayer = NumberCar;
  showOnly(NumberCarSell);
  if (NumberCarSell == 0) {
    Ads->setActive(false);
    sallCar = 0;
    NumberCar = 0;
    return;
  }
  const size_t k = static_cast<size_t>(NumberCarSell);
  if (engine().store().hasKey(kCarKeys[k])) {
    NumberCar = NumberCarSell;
    sallCar = 0;
    Ads->setActive(false);
  } else {
    sallCar = kCarPrices[k];
  }
}

void ManagerCar::sell() {
  // A press may arrive before the index is wrapped, and such an index names no car.
  if (NumberCarSell < 1 || NumberCarSell >= kCarouselEntries) return;
  if (Cash::CashF >= static_cast<float>(sallCar)) {
    Cash::CashF -= static_cast<float>(sallCar);
    NumberCar = NumberCarSell;
    engine().store().setInt(kCarKeys[static_cast<size_t>(NumberCarSell)], NumberCarSell);
    overwriteFloat(engine().store(), "CashF", Cash::CashF);
  } else {
    Ads->setActive(true);
  }
}

}  // namespace ovr
