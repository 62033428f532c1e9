// The advertising service: banners, interstitials and rewarded adverts with
// load, is-loaded and show, and their events.
//
// Events reach their handlers on the main thread, between frames: at the start
// of a frame, after input and the controls' pointer events, before the new
// components' first frames. An event that a call raises (show, a failed show)
// and a load or an advert that ran out by then arrive together, in the order the
// service noticed them. Events raised while handlers run arrive a frame later.
//
// An advert object belongs to whoever created it: dropping it takes the advert
// down (a banner leaves the screen) and ends its subscriptions, so no handler
// ever runs for a component that is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ovr {

// The roles of the publisher's advert units; the identifiers behind them are
// deployment configuration, asked of the service by role.
enum class AdUnit : uint8_t {
  MenuInterstitial,    // the in-level menu and the garage
  KeeperInterstitial,  // the surviving keeper and the self-contained manager
  KeeperBanner,        // the same two
  SceneBanner,         // the per-scene banner
  Rewarded,            // the rewarded advert that pays out
  ManagerVideo,        // the manager's rewarded video
};
inline constexpr int kAdUnitCount = 6;

struct AdRequest {};

// Handlers of banners and interstitials; any may be left empty.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

// Handlers of a rewarded advert, in the order its events can come.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(float amount, const std::string& type)> earnedReward;
  std::function<void()> closed;
};

// Handlers of the process-wide rewarded video.
struct RewardedVideoEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void(float amount, const std::string& type)> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

// Ends a subscription when dropped (move-only).
class AdSubscription {
 public:
  AdSubscription() = default;
  explicit AdSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  AdSubscription(AdSubscription&& o) noexcept : cancel_(std::exchange(o.cancel_, {})) {}
  AdSubscription& operator=(AdSubscription&& o) noexcept {
    if (this != &o) {
      reset();
      cancel_ = std::exchange(o.cancel_, {});
    }
    return *this;
  }
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;
  ~AdSubscription() { reset(); }
  void reset() {
    if (auto c = std::exchange(cancel_, {})) c();
  }

 private:
  std::function<void()> cancel_;
};

enum class BannerSize { Standard, Smart };  // Smart: the full width of the screen
enum class BannerPosition { Bottom, Top };

// A full-screen advert shown at a pause in play. One load gives one show.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Adds a subscription: every subscription's handlers run, once each per event.
  virtual void subscribe(AdEvents events) = 0;
  // Starts a load; a load while one is pending or an advert is ready changes nothing.
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Opens the advert if it is loaded and no other full-screen advert is open.
  virtual void show() = 0;
};

// A strip at an edge of the screen, shown once loaded unless hidden.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void subscribe(AdEvents events) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

// A full-screen advert that pays when watched to the end. One load gives one show.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void subscribe(RewardedAdEvents events) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Not loaded, or another full-screen advert open: "failed to show" with a message.
  virtual void show() = 0;
};

// The service's one rewarded video, shared by the whole process.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  [[nodiscard]] virtual AdSubscription subscribe(RewardedVideoEvents events) = 0;
  virtual void load(const AdRequest& request, std::string_view unitId) = 0;
  virtual bool isLoaded() const = 0;
  // Opens the video if it is loaded and no other full-screen advert is open.
  virtual void show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  // The completion runs with the next delivery of events.
  virtual void initialize(std::function<void()> onComplete) = 0;
  virtual void initialize(std::string_view applicationId) = 0;
  virtual AdRequest buildRequest() { return {}; }
  virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) = 0;
  virtual std::unique_ptr<BannerAd> createBanner(std::string_view unitId, BannerSize size,
                                                 BannerPosition position) = 0;
  virtual std::unique_ptr<RewardedAd> createRewarded(std::string_view unitId) = 0;
  virtual RewardedVideo& rewardedVideo() = 0;
  // The deployment's identifiers.
  virtual const std::string& unitId(AdUnit unit) const = 0;
  virtual const std::string& applicationId() const = 0;
};

}  // namespace ovr
