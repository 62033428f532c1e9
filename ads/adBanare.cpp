/*
 * Requests a bottom banner on the first frame, subscribing the logging handlers before the load so
 * its outcome is logged.
 */
#include "ads/adBanare.h"

#include "ads/ad_log_lines.h"
#include "platform/engine.h"

namespace ovr {

void adBanare::onFirstFrame() {
  AdService* ads = engine().service<AdService>();
  if (!ads) return;
  bannerView = ads->createBanner(ads->unitId(AdUnit::SceneBanner), BannerSize::Smart, BannerPosition::Bottom);
  bannerView->subscribe(adlog::loggingAdEvents(engine().log()));
  bannerView->load(ads->buildRequest());
}

}  // namespace ovr
