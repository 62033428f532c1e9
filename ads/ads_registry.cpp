/*
 * Registers the advert components under string names, with the fields and operations each one
 * exposes. The strings are separate from the C++ identifiers, so renaming a member leaves its
 * registered name unchanged.
 */
#include "ads/ads_registry.h"

#include "ads/ADbanrScript.h"
#include "ads/ADinstetionScript.h"
#include "ads/AdsManager.h"
#include "ads/adBanare.h"
#include "ads/adsManagerRewrd.h"
#include "ads/banreAD.h"
#include "platform/registry.h"

namespace ovr {

void registerAds(Registry& r) {
  r.add<ADbanrScript>("ADbanrScript")
      .field("intersitialLoaded", &ADbanrScript::intersitialLoaded)
      .field("intersitialClosed", &ADbanrScript::intersitialClosed)
      .op("Showbanner", &ADbanrScript::Showbanner)
      .op("ShowIinstertitial", &ADbanrScript::ShowIinstertitial);
  // The only exposed field that refers to another component: the keeper this one calls.
  r.add<banreAD>("banreAD").field("ADbanrScript", &banreAD::ADbanrScript);
  r.add<adBanare>("adBanare");
  r.add<adsManagerRewrd>("adsManagerRewrd").op("ShowAdRewrad", &adsManagerRewrd::ShowAdRewrad);
  // Both strings are read in onAlive, so they must be set before then to take effect.
  // isVideoAvaiable is not exposed.
  r.add<AdsManager>("AdsManager")
      .field("adMobAppID", &AdsManager::adMobAppID)
      .field("videoAdMobId", &AdsManager::videoAdMobId)
      .op("ShowInterstitial", &AdsManager::ShowInterstitial)
      .op("ShowAdMob", &AdsManager::ShowAdMob)
      .op("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
      .op("ShowVideoReward", &AdsManager::ShowVideoReward)
      .op("AdMobShowVideo", &AdsManager::AdMobShowVideo);
  r.add<ADinstetionScript>("ADinstetionScript");
}

}  // namespace ovr
