/*
 * Creates a banner and an interstitial as the component comes alive, then serves later calls that
 * re-check the banner or load and show the interstitial. The service pointer is looked up once and
 * kept; without a service both adverts stay null and later calls create and show nothing.
 */
#include "ads/ADbanrScript.h"

#include "ads/ad_log_lines.h"
#include "platform/engine.h"

namespace ovr {

void ADbanrScript::onAlive() {
  if (!instance) instance = this;
  else engine().remove(object());
  engine().keepAcrossScenes(object());
  ads_ = engine().service<AdService>();
  if (!ads_) return;
  interstitlAdId = ads_->unitId(AdUnit::KeeperInterstitial);
  bannerADId = ads_->unitId(AdUnit::KeeperBanner);
  interstitialAd = ads_->createInterstitial(interstitlAdId);
  Showbanner();
  request = ads_->buildRequest();
  interstitialAd->load(request);
}

void ADbanrScript::Showbanner() {
  // An existing banner is kept, so repeated calls do not request another.
  if (!bannerview && ads_) {
    bannerview = ads_->createBanner(bannerADId, BannerSize::Standard, BannerPosition::Bottom);
    bannerview->load(ads_->buildRequest());
    bannerview->show();
  }
  engine().log().line(adlog::kBannerShown);
}

void ADbanrScript::ShowIinstertitial() {
  if (!interstitialAd) return;
  request = ads_->buildRequest();
  interstitialAd->load(request);
  // Tested right after load, so an advert still loading takes the not-ready branch.
  if (interstitialAd->isLoaded()) {
    intersitialLoaded = true;
    interstitialAd->show();
    engine().log().line(adlog::kInterstitialShown);
  } else {
    engine().log().line(adlog::kNotReady);
  }
  AdEvents onClose;
  onClose.closed = [this] {
    engine().log().line(adlog::kKeeperClosed);
    intersitialLoaded = false;
    intersitialClosed = true;
  };
  interstitialAd->subscribe(std::move(onClose));
}

}  // namespace ovr
