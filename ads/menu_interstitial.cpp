/*
 * Requests the interstitial and shows it only once loaded, so showIfLoaded can be called even when
 * no request was made.
 */
#include "ads/menu_interstitial.h"

#include "ads/ad_log_lines.h"
#include "platform/engine.h"

namespace ovr {

void MenuInterstitial::request(Engine& engine) {
  AdService* ads = engine.service<AdService>();
  if (!ads) return;
  // A repeated request destroys the previous advert.
  ad_ = ads->createInterstitial(ads->unitId(AdUnit::MenuInterstitial));
  ad_->subscribe(adlog::loggingAdEvents(engine.log()));
  ad_->load(ads->buildRequest());
}

void MenuInterstitial::showIfLoaded() {
  if (loaded()) ad_->show();
}

}  // namespace ovr
