// The advertising service: banners, interstitials and rewarded adverts with
// load, is-loaded and show, and their events. The service delivers events on
// the main thread, between frames; handlers may change the wallet and store.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ovr {

struct AdRequest {};

// Events of banners and interstitials.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(float amount, const std::string& type)> earnedReward;
  std::function<void()> closed;
};

// The one process-wide rewarded video of the service.
struct RewardedVideoEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void(float amount, const std::string& type)> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

enum class BannerSize { Standard, Smart };
enum class BannerPosition { Bottom, Top };

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void setEvents(RewardedVideoEvents events) = 0;
  virtual void load(const AdRequest& request, std::string_view unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialize(std::function<void()> onComplete) = 0;
  virtual void initializeWithAppId(std::string_view appId) = 0;
  virtual AdRequest buildRequest() { return {}; }
  virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId, AdEvents events) = 0;
  virtual std::unique_ptr<BannerAd> createBanner(std::string_view unitId, BannerSize size, BannerPosition position,
                                                 AdEvents events) = 0;
  virtual std::unique_ptr<RewardedAd> createRewarded(std::string_view unitId, RewardedAdEvents events) = 0;
  virtual RewardedVideo& rewardedVideo() = 0;
  // Deployment configuration: the unit identifiers by placement name and the application identifier.
  virtual std::string unitId(std::string_view placement) const = 0;
  virtual std::string appId() const = 0;
};

}  // namespace ovr
