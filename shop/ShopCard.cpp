#include "shop/ShopCard.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/number_format.h"
#include "platform/store.h"
#include "shop/carousel_keys.h"
#include "weapons/gun_heat.h"

namespace ovr {

void ShopCard::onFrame() {
  const bool cars = static_cast<bool>(Cars);
  const int shown = wrapIndex(cars ? Cars->NumberCarSell : CantrollGun::numbreGun, kCarouselEntries);
  const int inUse = cars ? Cars->NumberCar : CantrollGun::numbreGunChange;
  const auto& keys = cars ? kCarKeys : kGunKeys;
  const bool owned = shown == 0 || engine().store().hasKey(keys[static_cast<size_t>(shown)]);
  // The carousel takes an owned entry shown as the one in use, from its next frame on.
  const int badge = owned ? (shown == inUse ? 2 : 1) : 0;
  if (shown != shown_) {
    for (size_t i = 0; i < Card.size(); ++i) Card[i]->setActive(static_cast<int>(i) == shown);
    shown_ = shown;
  }
  if (badge != badge_) {
    Badge->setText(badge == 2 ? "In use" : badge == 1 ? "Owned" : "");
    Badge->object().setActive(badge != 0);
    badge_ = badge;
  }
  if (Heat) {
    const float rate = heatRate(engine(), engine().store().getFloat(kHeatRateKey));
    if (rate != heat_) {
      heat_ = rate;
      // From cold to too hot, in tenths of a second as a player counts a burst.
      const float seconds = std::round(kFullHeat / rate * 10) / 10;
      Heat->setText("Heat " + formatNumber(rate) + "/s" +
                    (rate > 0 ? ", overheats in " + formatNumber(seconds) + " s" : std::string()));
    }
  }
}

}  // namespace ovr
