/*
 * Passes the card's two controls on to the advert service, doing nothing while none is set, and
 * registers both as named operations.
 */
#include "backends/ads/advert_card.h"

#include "backends/ads/simulated_ad_service.h"
#include "platform/registry.h"

namespace ovr {

void AdvertCard::Close() {
  if (service) service->closeCard();
}

void AdvertCard::Tap() {
  if (service) service->tapCard();
}

void registerAdvertCard(Registry& registry) {
  registry.add<AdvertCard>("AdvertCard").op("Close", &AdvertCard::Close).op("Tap", &AdvertCard::Tap);
}

}  // namespace ovr
