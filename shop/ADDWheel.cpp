#include "shop/ADDWheel.h"

#include "flow/Cash.h"
#include "platform/engine.h"
#include "shop/garage_cars.h"

namespace ovr {

void ADDWheel::onFirstFrame() {
  SettingsStore& store = engine().store();
  if (store.hasKey("CashF")) Cash::CashF = Cash::inRange(store.getFloat("CashF"));
  if (store.hasKey(kWheel1Key)) {
    NextWheel = store.getInt(kWheel1Key);
    Buy = std::to_string(NextWheel);
  }
}

void ADDWheel::onFrame() {
  // Wrapping comes before indexing: a step from 9 gives 10, which becomes 0, and -1 becomes 9.
  if (NextWheel > kGarageCars - 1) NextWheel = 0;
  if (NextWheel < 0) NextWheel = kGarageCars - 1;
  const size_t k = static_cast<size_t>(NextWheel);
  if (k == 0) {
    Paner = 0;
  } else {
    SettingsStore& store = engine().store();
    Paner = store.hasKey(kGaragePriceKeys[k]) ? store.getFloat(kGaragePriceKeys[k]) : kGaragePrices[k];
  }
  for (size_t i = 0; i < kGarageCars; ++i) WheelNEW[i]->setActive(i == k);
}

}  // namespace ovr
