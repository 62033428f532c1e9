// AdsManager: a self-contained advert manager. Every one that comes alive
// survives scene changes and requests its own banner, interstitial and video;
// no other component refers to it.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/ref.h"

namespace ovr {

class AdsManager : public Component {
 public:
  // The first manager found in the scene, remembered once found.
  static AdsManager* Instance(const Engine& engine) {
    if (!instance) instance = engine.findComponentOfType<AdsManager>();
    return instance.get();
  }
  static inline Ref<AdsManager> instance{};

  void onAlive() override;
  void ShowInterstitial();
  void ShowAdMob();
  void IsVideoRewardAvailable();
  bool isVideoAvaiable() const;
  void ShowVideoReward();
  void AdMobShowVideo();

  std::string adMobAppID;    // designer-set; empty: the deployment's application identifier
  std::string videoAdMobId;  // empty: the deployment's manager video unit
  std::unique_ptr<BannerAd> bannerView;
  std::unique_ptr<InterstitialAd> interstitialAdMob;
  RewardedVideo* rewardBasedAdMobVideo = nullptr;
  AdRequest requestAdMobInterstitial;
  AdRequest AdMobVideoRequest;

 private:
  void requestBanner(AdService& ads);
  void requestVideo(AdService& ads);
  void requestInterstitial(AdService& ads);
  AdSubscription videoSubscription_;
};

}  // namespace ovr
