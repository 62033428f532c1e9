// The fixed debug-log lines of the advert components, spelled once.
#pragma once

#include <string>

#include "platform/ads.h"
#include "platform/log.h"

namespace ovr::adlog {

// Banner and interstitial events; loggingAdEvents uses the first five of these six.
inline constexpr const char* kAdLoaded = "HandleAdLoaded event received";
// Ends in a colon and a space because the service's message is appended directly; the other
// failure prefixes do the same.
inline constexpr const char* kAdFailedToLoad = "HandleFailedToReceiveAd event received with message: ";
inline constexpr const char* kAdOpened = "HandleAdOpened event received";
inline constexpr const char* kAdClosed = "HandleAdClosed event received";
inline constexpr const char* kAdLeavingApplication = "HandleAdLeavingApplication event received";
// AdsManager uses this instead of the Leaving text for its banner and interstitial, which tells
// its lines apart from those of components that keep the default handlers.
inline constexpr const char* kAdLeftApplication = "HandleAdLeftApplication event received";

// Written by every Showbanner call, whether or not that call created the banner.
inline constexpr const char* kBannerShown = "is banner is show";
// A ShowIinstertitial call that has an advert writes either this line or the next, depending on
// whether it has loaded.
inline constexpr const char* kInterstitialShown = "loaded and showed interstitial";
inline constexpr const char* kNotReady = "Not Ready Yat";
inline constexpr const char* kKeeperClosed = "succes, is ad is Closed now";

// Events of the rewarded advert in adsManagerRewrd.
inline constexpr const char* kRewardedLoaded = "HandleRewardedAdLoaded event received";
inline constexpr const char* kRewardedFailedToLoad = "HandleRewardedAdFailedToLoad event received with message: ";
inline constexpr const char* kRewardedOpening = "HandleRewardedAdOpening event received";
inline constexpr const char* kRewardedFailedToShow = "HandleRewardedAdFailedToShow event received with message: ";
inline constexpr const char* kRewardedClosed = "HandleRewardedAdClosed event received";
// A prefix for rewardLine, so it ends in a space; an amount of 5 and the type coins would follow
// as "5 coins".
inline constexpr const char* kRewardedRewarded = "HandleRewardedAdRewarded event received for ";

// Events of the rewarded video in AdsManager, worded differently from the rewarded advert's so the
// two can be told apart.
inline constexpr const char* kVideoLoaded = "HandleRewardBasedVideoLoaded event received";
inline constexpr const char* kVideoFailedToLoad = "HandleRewardBasedVideoFailedToLoad event received with message: ";
inline constexpr const char* kVideoOpened = "HandleRewardBasedVideoOpened event received";
inline constexpr const char* kVideoStarted = "HandleRewardBasedVideoStarted event received";
inline constexpr const char* kVideoClosed = "HandleRewardBasedVideoClosed event received";
inline constexpr const char* kVideoRewarded = "HandleRewardBasedVideoRewarded event received for ";
inline constexpr const char* kVideoLeftApplication = "HandleRewardBasedVideoLeftApplication event received";

// "<prefix><amount> <type>", the amount in the general number format.
std::string rewardLine(const char* prefix, float amount, const std::string& type);

// The five handlers of a banner or interstitial that only log their event.
AdEvents loggingAdEvents(DebugLog& log);

}  // namespace ovr::adlog
