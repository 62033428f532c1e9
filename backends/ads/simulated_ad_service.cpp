#include "backends/ads/simulated_ad_service.h"

#include <algorithm>

namespace ovr {
namespace {

// Time sums of many frames drift by a few ulps; a load due "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;

const char* const kNotLoaded = "The advert has not loaded";
const char* const kAnotherOpen = "Another advert is showing";

}  // namespace

// The service's record behind a handle. adverts_ owns it through a unique_ptr, so a growing vector
// does not move it, but release() destroys it: across code that may run a handler, keep the id and
// look the record up again.
struct SimulatedAdService::Advert {
  uint64_t id = 0;
  AdKind kind = AdKind::Interstitial;
  std::string unit;
  BannerSize size = BannerSize::Standard;
  BannerPosition position = BannerPosition::Bottom;
  State state = State::Idle;
  // A moment on clock_, not a duration.
  double loadDue = 0;
  uint64_t loadOrder = 0;
  std::optional<std::string> failWith;  // decided when the load starts
  bool hidden = false;
  std::vector<AdEvents> adEvents;
  std::vector<RewardedAdEvents> rewardedEvents;
  // Each entry carries a token because its index shifts when an earlier subscription is removed.
  std::vector<std::pair<uint64_t, RewardedVideoEvents>> videoEvents;
  uint64_t nextToken = 1;
};

namespace {

class InterstitialHandle final : public InterstitialAd {
 public:
  InterstitialHandle(SimulatedAdService& s, uint64_t id) : service_(s), id_(id) {}
  ~InterstitialHandle() override {
    if (id_ != 0) service_.release(id_);
  }
  // A handle built ahead has no advert (0) until it is given one.
  void setAdvert(uint64_t id) { id_ = id; }
  void subscribe(AdEvents events) override { service_.advert(id_)->adEvents.push_back(std::move(events)); }
  void load(const AdRequest&) override { service_.load(id_); }
  bool isLoaded() const override { return service_.advert(id_)->state == SimulatedAdService::State::Loaded; }
  void show() override { service_.show(id_); }

 private:
  SimulatedAdService& service_;
  uint64_t id_;
};

// Showing and hiding only flip a flag, whatever the load state: a banner hidden while it loads
// stays off the screen once loaded, until show() is called.
class BannerHandle final : public BannerAd {
 public:
  BannerHandle(SimulatedAdService& s, uint64_t id) : service_(s), id_(id) {}
  ~BannerHandle() override { service_.release(id_); }
  void subscribe(AdEvents events) override { service_.advert(id_)->adEvents.push_back(std::move(events)); }
  void load(const AdRequest&) override { service_.load(id_); }
  void show() override { service_.setHidden(id_, false); }
  void hide() override { service_.setHidden(id_, true); }

 private:
  SimulatedAdService& service_;
  uint64_t id_;
};

class RewardedHandle final : public RewardedAd {
 public:
  RewardedHandle(SimulatedAdService& s, uint64_t id) : service_(s), id_(id) {}
  ~RewardedHandle() override { service_.release(id_); }
  void subscribe(RewardedAdEvents events) override {
    service_.advert(id_)->rewardedEvents.push_back(std::move(events));
  }
  void load(const AdRequest&) override { service_.load(id_); }
  bool isLoaded() const override { return service_.advert(id_)->state == SimulatedAdService::State::Loaded; }
  void show() override { service_.show(id_); }

 private:
  SimulatedAdService& service_;
  uint64_t id_;
};

}  // namespace

// The one video of the process: it lives as long as the service.
class SimulatedAdService::Video final : public RewardedVideo {
 public:
  Video(SimulatedAdService& s, uint64_t id) : service_(s), id_(id) {}
  AdSubscription subscribe(RewardedVideoEvents events) override {
    Advert* a = service_.advert(id_);
    uint64_t token = a->nextToken++;
    a->videoEvents.emplace_back(token, std::move(events));
    SimulatedAdService* service = &service_;
    uint64_t id = id_;
    // Holds the id and token instead of a record pointer, so removal does nothing if the record is
    // gone. The service pointer is raw: the subscription must not run this after the service is
    // destroyed.
    return AdSubscription([service, id, token] {
      if (Advert* v = service->advert(id))
        std::erase_if(v->videoEvents, [token](const auto& e) { return e.first == token; });
    });
  }
  void load(const AdRequest&, std::string_view unitId) override {
    service_.advert(id_)->unit = std::string(unitId);
    service_.load(id_);
  }
  bool isLoaded() const override { return service_.advert(id_)->state == State::Loaded; }
  void show() override { service_.show(id_); }

 private:
  SimulatedAdService& service_;
  uint64_t id_;
};

SimulatedAdService::SimulatedAdService(AdConfig config, SimulatedAdSettings settings)
    : config_(std::move(config)), settings_(std::move(settings)) {
  adverts_.reserve(4 * kAdvertsAhead);
  spareAdverts_.reserve(kAdvertsAhead);
  readyInterstitials_.reserve(kInterstitialsAhead);
  prepareAhead();
}

void SimulatedAdService::prepareAhead() {
  while (spareAdverts_.size() < kAdvertsAhead) {
    auto a = std::make_unique<Advert>();
    a->unit.reserve(kUnitRoom);
    a->adEvents.reserve(2);
    a->rewardedEvents.reserve(2);
    spareAdverts_.push_back(std::move(a));
  }
  while (readyInterstitials_.size() < kInterstitialsAhead)
    readyInterstitials_.push_back(std::make_unique<InterstitialHandle>(*this, 0));
}

// Defined here because the unique_ptrs need Advert and Video as complete types to destroy them.
SimulatedAdService::~SimulatedAdService() = default;

void SimulatedAdService::initialize(std::function<void()> onComplete) {
  initialized_ = true;
  // The completion waits for the next advance(). An empty one is not queued, since deliver() calls
  // it unchecked.
  if (onComplete) pending_.push_back({0, Event::Initialized, {}, std::move(onComplete)});
}

void SimulatedAdService::initialize(std::string_view) { initialized_ = true; }

uint64_t SimulatedAdService::add(AdKind kind, std::string_view unitId, BannerSize size, BannerPosition position) {
  std::unique_ptr<Advert> a;
  if (spareAdverts_.empty()) {
    a = std::make_unique<Advert>();
  } else {
    // A kept record, made fresh field by field so its lists keep their room.
    a = std::move(spareAdverts_.back());
    spareAdverts_.pop_back();
    a->state = State::Idle;
    a->loadDue = 0;
    a->loadOrder = 0;
    a->failWith.reset();
    a->hidden = false;
    a->adEvents.clear();
    a->rewardedEvents.clear();
    a->videoEvents.clear();
    a->nextToken = 1;
  }
  a->id = nextId_++;
  a->kind = kind;
  a->unit.assign(unitId);
  a->size = size;
  a->position = position;
  adverts_.push_back(std::move(a));
  return adverts_.back()->id;
}

std::unique_ptr<InterstitialAd> SimulatedAdService::createInterstitial(std::string_view unitId) {
  const uint64_t id = add(AdKind::Interstitial, unitId, {}, {});
  if (readyInterstitials_.empty()) return std::make_unique<InterstitialHandle>(*this, id);
  std::unique_ptr<InterstitialAd> ready = std::move(readyInterstitials_.back());
  readyInterstitials_.pop_back();
  static_cast<InterstitialHandle&>(*ready).setAdvert(id);
  return ready;
}

std::unique_ptr<BannerAd> SimulatedAdService::createBanner(std::string_view unitId, BannerSize size,
                                                           BannerPosition position) {
  return std::make_unique<BannerHandle>(*this, add(AdKind::Banner, unitId, size, position));
}

std::unique_ptr<RewardedAd> SimulatedAdService::createRewarded(std::string_view unitId) {
  return std::make_unique<RewardedHandle>(*this, add(AdKind::Rewarded, unitId, {}, {}));
}

RewardedVideo& SimulatedAdService::rewardedVideo() {
  // Created on first use; later calls return the same object, so its users share one load state
  // and one list of subscribers.
  if (!video_) video_ = std::make_unique<Video>(*this, add(AdKind::Video, "", {}, {}));
  return *video_;
}

SimulatedAdService::Advert* SimulatedAdService::advert(uint64_t id) {
  for (auto& a : adverts_)
    if (a->id == id) return a.get();
  return nullptr;
}

void SimulatedAdService::release(uint64_t id) {
  // An open card stays up (the player still has to close it); its events reach nobody.
  auto it = std::find_if(adverts_.begin(), adverts_.end(), [id](const auto& a) { return a->id == id; });
  if (it != adverts_.end()) {
    // Kept for the next advert while there is room; its handlers go now.
    if (spareAdverts_.size() < kAdvertsAhead) {
      (*it)->adEvents.clear();
      (*it)->rewardedEvents.clear();
      (*it)->videoEvents.clear();
      spareAdverts_.push_back(std::move(*it));
    }
    adverts_.erase(it);
  }
  refreshBanners();
}

void SimulatedAdService::load(uint64_t id) {
  Advert* a = advert(id);
  // Only an Idle advert starts loading: a repeated call neither restarts the wait nor queues
  // another event.
  if (!a || a->state != State::Idle) return;
  a->state = State::Loading;
  // With the clock at 10 and loadSeconds at 1.5, the load is due at 11.5.
  a->loadDue = clock_ + settings_.loadSeconds;
  a->loadOrder = nextLoad_++;
  a->failWith = settings_.failure;
}

void SimulatedAdService::show(uint64_t id) {
  Advert* a = advert(id);
  if (!a || a->kind == AdKind::Banner) return;
  // A refused show leaves the state alone, so a loaded advert blocked by another card can be shown
  // later. Only the Rewarded kind hears of the refusal, and an open card takes precedence over
  // "not loaded" in the message.
  bool ready = a->state == State::Loaded && !card_.open;
  if (!ready) {
    if (a->kind == AdKind::Rewarded) raise(id, Event::FailedToShow, card_.open ? kAnotherOpen : kNotLoaded);
    return;
  }
  a->state = State::Showing;
  card_ = {true, a->kind, a->unit, 0, settings_.advertSeconds};
  cardAdvert_ = id;
  raise(id, Event::Opening);
  if (a->kind == AdKind::Video) raise(id, Event::Started);
}

void SimulatedAdService::setHidden(uint64_t id, bool hidden) {
  if (Advert* a = advert(id)) a->hidden = hidden;
  refreshBanners();
}

// Closing by hand earns no reward, however little of the advert was left.
void SimulatedAdService::closeCard() {
  if (card_.open) finishCard(false, false);
}

// A tap closes an interstitial or video card without a reward and adds Leaving after Closed; a
// Rewarded card ignores it.
void SimulatedAdService::tapCard() {
  if (card_.open && card_.kind != AdKind::Rewarded) finishCard(false, true);
}

// Counts with the same filter and order as refreshBanners(), so the index matches shownBanners_.
// With A hidden and B and C shown, index 1 skips A, passes B as 0 and taps C. An index past the
// end does nothing.
void SimulatedAdService::tapBanner(size_t index) {
  size_t shown = 0;
  for (auto& a : adverts_) {
    if (a->kind != AdKind::Banner || a->state != State::Loaded || a->hidden) continue;
    if (shown++ != index) continue;
    raise(a->id, Event::Opening);
    raise(a->id, Event::Closed);
    raise(a->id, Event::Leaving);
    return;
  }
}

void SimulatedAdService::finishCard(bool watchedToTheEnd, bool leaving) {
  uint64_t id = std::exchange(cardAdvert_, 0);
  AdKind kind = card_.kind;
  card_ = {};
  if (Advert* a = advert(id)) a->state = State::Idle;
  if (watchedToTheEnd && (kind == AdKind::Rewarded || kind == AdKind::Video))
    for (int i = 0; i < settings_.rewardReports; ++i) raise(id, Event::Rewarded, settings_.rewardType);
  raise(id, Event::Closed);
  if (leaving) raise(id, Event::Leaving);
}

void SimulatedAdService::raise(uint64_t id, Event event, std::string message) {
  pending_.push_back({id, event, std::move(message), {}});
}

void SimulatedAdService::advance(float seconds) {
  clock_ += seconds;
  dueLoads_.clear();
  // Collected first so that events follow due time, then the order of the load calls, not the
  // order of creation. The raw pointers hold because no handler runs before the loop over them
  // ends.
  for (auto& a : adverts_)
    if (a->state == State::Loading && a->loadDue <= clock_ + kTimeSlack) dueLoads_.push_back(a.get());
  std::sort(dueLoads_.begin(), dueLoads_.end(), [](const Advert* x, const Advert* y) {
    return x->loadDue != y->loadDue ? x->loadDue < y->loadDue : x->loadOrder < y->loadOrder;
  });
  bool bannersChanged = false;
  for (Advert* a : dueLoads_) {
    if (a->failWith) {
      // Back to Idle, so a failed load can be tried again.
      a->state = State::Idle;
      raise(a->id, Event::FailedToLoad, *a->failWith);
    } else {
      a->state = State::Loaded;
      raise(a->id, Event::Loaded);
    }
    bannersChanged = bannersChanged || a->kind == AdKind::Banner;
  }
  if (bannersChanged) refreshBanners();
  // Runs before delivery, so a card opened by a handler below starts at 0 and first gains time in
  // the next call. With a length of 5, an elapsed sum of 4.9999995 already counts as the end,
  // thanks to the slack.
  if (card_.open) {
    card_.elapsed += seconds;
    if (card_.elapsed + kTimeSlack >= card_.length) finishCard(true, false);
  }

  // Handlers may call the service: what they raise waits for the next delivery.
  delivering_.swap(pending_);
  for (const Pending& p : delivering_) {
    // With a fault report set, a throwing handler ends the round for its own event, and the events
    // after it still go out.
    try {
      deliver(p);
    } catch (...) {
      if (!faultReport_) throw;
      faultReport_(std::current_exception());
    }
  }
  delivering_.clear();
}

void SimulatedAdService::deliver(const Pending& p) {
  // Handled first because this event belongs to no advert and the lookup below would drop it.
  if (p.event == Event::Initialized) {
    p.completion();
    return;
  }
  Advert* a = advert(p.advert);
  // The advert was released after the event was raised.
  if (!a) return;
  const AdKind kind = a->kind;
  // Index loops, looking the advert up again: a handler may subscribe or drop the advert.
  if (kind == AdKind::Interstitial || kind == AdKind::Banner) {
    for (size_t i = 0; (a = advert(p.advert)) && i < a->adEvents.size(); ++i) {
      const AdEvents& e = a->adEvents[i];
      // The callback is copied out before it runs: a handler that subscribes can reallocate the
      // vector and leave `e` dangling. The branches with arguments copy into `f` for the same
      // reason.
      std::function<void()> call;
      switch (p.event) {
        case Event::Loaded: call = e.loaded; break;
        case Event::FailedToLoad:
          if (auto f = e.failedToLoad) f(p.message);
          continue;
        case Event::Opening: call = e.opening; break;
        case Event::Closed: call = e.closed; break;
        case Event::Leaving: call = e.leavingApplication; break;
        default: break;
      }
      if (call) call();
    }
  } else if (kind == AdKind::Rewarded) {
    for (size_t i = 0; (a = advert(p.advert)) && i < a->rewardedEvents.size(); ++i) {
      const RewardedAdEvents& e = a->rewardedEvents[i];
      std::function<void()> call;
      switch (p.event) {
        case Event::Loaded: call = e.loaded; break;
        case Event::FailedToLoad:
          if (auto f = e.failedToLoad) f(p.message);
          continue;
        case Event::Opening: call = e.opening; break;
        case Event::FailedToShow:
          if (auto f = e.failedToShow) f(p.message);
          continue;
        case Event::Rewarded:
          // For this event the message is the reward type that finishCard() queued.
          if (auto f = e.earnedReward) f(settings_.rewardAmount, p.message);
          continue;
        case Event::Closed: call = e.closed; break;
        default: break;
      }
      if (call) call();
    }
  } else {
    for (size_t i = 0; (a = advert(p.advert)) && i < a->videoEvents.size(); ++i) {
      const RewardedVideoEvents& e = a->videoEvents[i].second;
      std::function<void()> call;
      switch (p.event) {
        case Event::Loaded: call = e.loaded; break;
        case Event::FailedToLoad:
          if (auto f = e.failedToLoad) f(p.message);
          continue;
        case Event::Opening: call = e.opened; break;
        case Event::Started: call = e.started; break;
        case Event::Rewarded:
          if (auto f = e.rewarded) f(settings_.rewardAmount, p.message);
          continue;
        case Event::Closed: call = e.closed; break;
        case Event::Leaving: call = e.leftApplication; break;
        default: break;
      }
      if (call) call();
    }
  }
}

// Rebuilds the list in creation order. Call it after a change to a banner's state or hidden flag,
// or after removing an advert.
void SimulatedAdService::refreshBanners() {
  shownBanners_.clear();
  for (const auto& a : adverts_)
    if (a->kind == AdKind::Banner && a->state == State::Loaded && !a->hidden)
      shownBanners_.push_back({a->unit, a->size, a->position});
}

}  // namespace ovr
