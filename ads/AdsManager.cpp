/*
 * Sets up the advertising service and requests a banner, a rewarded video and an interstitial,
 * each with its handlers subscribed before its first load. The banner shows itself from its loaded
 * handler, while the other two wait for a show call. Closing the video or the interstitial loads
 * the next one with the request kept in the member, so no new setup is needed. The banner and
 * interstitial are owned here; the video belongs to the service.
 */
#include "ads/AdsManager.h"

#include "ads/ad_log_lines.h"

namespace ovr {

void AdsManager::onAlive() {
  object().setName("AdsManager");
  engine().keepAcrossScenes(object());
  AdService* ads = engine().service<AdService>();
  if (!ads) return;
  ads->initialize(adMobAppID.empty() ? ads->applicationId() : adMobAppID);
  // Filled in before requestVideo, which uses it for the first load and again after each close.
  if (videoAdMobId.empty()) videoAdMobId = ads->unitId(AdUnit::ManagerVideo);
  requestBanner(*ads);
  requestVideo(*ads);
  requestInterstitial(*ads);
}

void AdsManager::requestBanner(AdService& ads) {
  bannerView = ads.createBanner(ads.unitId(AdUnit::KeeperBanner), BannerSize::Smart, BannerPosition::Bottom);
  AdEvents e = adlog::loggingAdEvents(engine().log());
  // Replaces the log-only handler, because this banner must also be shown once it arrives.
  e.loaded = [this] {
    engine().log().line(adlog::kAdLoaded);
    bannerView->show();
  };
  DebugLog& log = engine().log();
  e.leavingApplication = [&log] { log.line(adlog::kAdLeftApplication); };
  bannerView->subscribe(std::move(e));
  bannerView->load(ads.buildRequest());
}

void AdsManager::requestVideo(AdService& ads) {
  // A plain pointer to the service's own object; null until this runs, which the show methods test
  // for.
  rewardBasedAdMobVideo = &ads.rewardedVideo();
  DebugLog& log = engine().log();
  RewardedVideoEvents e;
  e.loaded = [&log] { log.line(adlog::kVideoLoaded); };
  e.failedToLoad = [&log](const std::string& m) { log.line(adlog::kVideoFailedToLoad + m); };
  e.opened = [&log] { log.line(adlog::kVideoOpened); };
  e.started = [&log] { log.line(adlog::kVideoStarted); };
  e.rewarded = [&log](float amount, const std::string& type) {
    log.line(adlog::rewardLine(adlog::kVideoRewarded, amount, type));
  };
  e.closed = [this] {
    engine().log().line(adlog::kVideoClosed);
    rewardBasedAdMobVideo->load(AdMobVideoRequest, videoAdMobId);
  };
  e.leftApplication = [&log] { log.line(adlog::kVideoLeftApplication); };
  videoSubscription_ = rewardBasedAdMobVideo->subscribe(std::move(e));
  AdMobVideoRequest = ads.buildRequest();
  rewardBasedAdMobVideo->load(AdMobVideoRequest, videoAdMobId);
}

void AdsManager::requestInterstitial(AdService& ads) {
  interstitialAdMob = ads.createInterstitial(ads.unitId(AdUnit::KeeperInterstitial));
  AdEvents e = adlog::loggingAdEvents(engine().log());
  e.closed = [this] {
    engine().log().line(adlog::kAdClosed);
    interstitialAdMob->load(requestAdMobInterstitial);
  };
  DebugLog& log = engine().log();
  e.leavingApplication = [&log] { log.line(adlog::kAdLeftApplication); };
  interstitialAdMob->subscribe(std::move(e));
  requestAdMobInterstitial = ads.buildRequest();
  interstitialAdMob->load(requestAdMobInterstitial);
}

void AdsManager::ShowAdMob() {
  if (!interstitialAdMob) return;
  // When nothing is loaded, this call only starts a load, and a later call can show the result.
  if (interstitialAdMob->isLoaded()) interstitialAdMob->show();
  else interstitialAdMob->load(requestAdMobInterstitial);
}

void AdsManager::ShowInterstitial() { ShowAdMob(); }

bool AdsManager::isVideoAvaiable() const { return rewardBasedAdMobVideo && rewardBasedAdMobVideo->isLoaded(); }

void AdsManager::ShowVideoReward() {
  if (isVideoAvaiable()) rewardBasedAdMobVideo->show();
}

// Shows the video if it has loaded and returns nothing; isVideoAvaiable gives the answer without
// showing.
void AdsManager::IsVideoRewardAvailable() { ShowVideoReward(); }

void AdsManager::AdMobShowVideo() {
  // Checks only that the video object exists, not that it has loaded, unlike ShowVideoReward.
  if (rewardBasedAdMobVideo) rewardBasedAdMobVideo->show();
}

}  // namespace ovr
