// A stand-in for the outside advertising service: adverts load after a delay
// of game time (or fail with a message), a full-screen advert runs as a card
// for a set time, and every event goes out at the service's delivery point.
//
//   SimulatedAdService ads(config, settings);
//   ads.advance(seconds);   // once per frame, at its start (AdServiceSystem does it)
//
// Timeline of a full-screen advert: show() opens the card at once and raises
// "opening" (the video: "opened", "started"). The card runs `advertSeconds`;
// running out pays the reward (rewarded advert, video) and then closes it. The
// close control closes it early: "closed" and no reward. A tap on the advert
// itself closes it and leaves the application ("closed", then "leaving the
// application"; a rewarded advert has no such event and stays open).
// A tap on a banner raises "opening", "closed", "leaving the application".
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/ads/ad_config.h"
#include "platform/ads.h"

namespace ovr {

struct SimulatedAdSettings {
  float loadSeconds = 1.0f;     // from load() to "loaded" (or "failed to load"), game seconds
  float advertSeconds = 5.0f;   // how long a full-screen advert runs; the reward needs all of it
  std::optional<std::string> failure;  // when set, every load fails with this message
  float rewardAmount = 10.0f;   // what the service reports with a reward
  std::string rewardType = "coins";
  // How many times a watched advert reports its reward: a real network may
  // deliver the same reward twice, and the game must pay it once.
  int rewardReports = 1;
};

enum class AdKind : uint8_t { Interstitial, Banner, Rewarded, Video };

// The full-screen advert now open, if any.
struct AdCard {
  bool open = false;
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  float elapsed = 0;  // game seconds since it opened
  float length = 0;
};

// A banner on screen (loaded and not hidden).
struct ShownBanner {
  std::string unitId;
  BannerSize size = BannerSize::Standard;
  BannerPosition position = BannerPosition::Bottom;
};

class SimulatedAdService final : public AdService {
 public:
  SimulatedAdService(AdConfig config, SimulatedAdSettings settings);
  ~SimulatedAdService() override;
  SimulatedAdService(const SimulatedAdService&) = delete;
  SimulatedAdService& operator=(const SimulatedAdService&) = delete;

  // Moves the service's clock on by `seconds` of game time, then delivers what
  // is due: first the events raised by calls since the last delivery, in call
  // order, then loads and adverts that ran out, in the order of their times.
  void advance(float seconds);

  // The card's controls and the banners' taps.
  const AdCard& card() const { return card_; }
  void closeCard();
  void tapCard();
  // Banners on screen, in the order they were created.
  const std::vector<ShownBanner>& shownBanners() const { return shownBanners_; }
  void tapBanner(size_t index);

  // A handler that throws is reported here and the delivery goes on.
  void setFaultReport(std::function<void(std::exception_ptr)> report) { faultReport_ = std::move(report); }
  void setFailure(std::optional<std::string> message) { settings_.failure = std::move(message); }
  void setRewardReports(int n) { settings_.rewardReports = n; }
  // New identifiers for the adverts made from now on (the settings file read again).
  void setConfig(AdConfig config) { config_ = std::move(config); }
  const SimulatedAdSettings& settings() const { return settings_; }
  bool initialized() const { return initialized_; }
  size_t advertCount() const { return adverts_.size(); }
  // Builds ahead the interstitials and advert records the next screens ask
  // for (a level's defeat menu asks on its first frame, in play), so asking
  // allocates nothing. Done when the service is made and at each scene change.
  void prepareAhead();

  // AdService
  void initialize(std::function<void()> onComplete) override;
  void initialize(std::string_view applicationId) override;
  std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) override;
  std::unique_ptr<BannerAd> createBanner(std::string_view unitId, BannerSize size, BannerPosition position) override;
  std::unique_ptr<RewardedAd> createRewarded(std::string_view unitId) override;
  RewardedVideo& rewardedVideo() override;
  const std::string& unitId(AdUnit unit) const override { return config_.unit(unit); }
  const std::string& applicationId() const override { return config_.applicationId; }

  // For the advert handles.
  enum class State : uint8_t { Idle, Loading, Loaded, Showing };
  struct Advert;
  Advert* advert(uint64_t id);
  void release(uint64_t id);
  void load(uint64_t id);
  void show(uint64_t id);
  void setHidden(uint64_t id, bool hidden);

 private:
  enum class Event : uint8_t {
    Initialized, Loaded, FailedToLoad, Opening, Started, FailedToShow, Rewarded, Closed, Leaving
  };
  struct Pending {
    uint64_t advert = 0;
    Event event = Event::Loaded;
    std::string message;
    std::function<void()> completion;  // Initialized only
  };
  class Video;

  uint64_t add(AdKind kind, std::string_view unitId, BannerSize size, BannerPosition position);
  void raise(uint64_t id, Event event, std::string message = {});
  void deliver(const Pending& p);
  void finishCard(bool watchedToTheEnd, bool leaving);
  void refreshBanners();

  AdConfig config_;
  SimulatedAdSettings settings_;
  double clock_ = 0;
  uint64_t nextId_ = 1;
  uint64_t nextLoad_ = 1;
  bool initialized_ = false;
  std::vector<std::unique_ptr<Advert>> adverts_;
  static constexpr size_t kAdvertsAhead = 8, kInterstitialsAhead = 4, kUnitRoom = 64;
  std::vector<std::unique_ptr<Advert>> spareAdverts_;  // released or built ahead, with room
  std::vector<std::unique_ptr<InterstitialAd>> readyInterstitials_;  // handles not yet given an advert
  std::function<void(std::exception_ptr)> faultReport_;
  std::vector<Pending> pending_, delivering_;
  std::vector<Advert*> dueLoads_;
  AdCard card_;
  uint64_t cardAdvert_ = 0;
  std::vector<ShownBanner> shownBanners_;
  std::unique_ptr<Video> video_;
};

}  // namespace ovr
