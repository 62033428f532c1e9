#include "ads/adsManagerRewrd.h"

#include "ads/ad_log_lines.h"
#include "flow/Cash.h"
#include "platform/engine.h"

namespace ovr {
namespace {
constexpr const char* kCashKey = "CashF";
}

void adsManagerRewrd::onFirstFrame() {
  AdService* ads = engine().service<AdService>();
  if (!ads) return;
  ads->initialize([] {});
  rewardedAd = ads->createRewarded(ads->unitId(AdUnit::Rewarded));
  DebugLog& log = engine().log();
  RewardedAdEvents e;
  e.loaded = [this] { loaded(); };
  e.failedToLoad = [&log](const std::string& m) { log.line(adlog::kRewardedFailedToLoad + m); };
  e.opening = [&log] { log.line(adlog::kRewardedOpening); };
  e.failedToShow = [&log](const std::string& m) { log.line(adlog::kRewardedFailedToShow + m); };
  e.earnedReward = [this](float amount, const std::string& type) { earnedReward(amount, type); };
  e.closed = [&log] { log.line(adlog::kRewardedClosed); };
  rewardedAd->subscribe(std::move(e));
  rewardedAd->load(ads->buildRequest());
}

void adsManagerRewrd::ShowAdRewrad() {
  if (!rewardedAd) return;
  if (rewardedAd->isLoaded()) {
    pending_ = false;
    rewardedAd->show();
  } else if (!paid_) {
    pending_ = true;
  }
}

// A failed load keeps the tap: nothing is requested again, so it simply never shows.
void adsManagerRewrd::loaded() {
  engine().log().line(adlog::kRewardedLoaded);
  if (pending_ && rewardedAd && rewardedAd->isLoaded()) {
    pending_ = false;
    rewardedAd->show();
  }
}

// The payout is fixed, whatever the service reports; the guard keeps a second
// report of the same advert from paying twice.
void adsManagerRewrd::earnedReward(float amount, const std::string& type) {
  if (!paid_) {
    paid_ = true;
    // Adds the constant, not the reported amount: a wallet of 500 becomes 10500 even if the
    // service reports 1.
    Cash::CashF += kReward;
    SettingsStore& store = engine().store();
    store.deleteKey(kCashKey);
    store.setFloat(kCashKey, Cash::CashF);
  }
  // Outside the guard, so a repeated report is still logged, with the service's own amount and
  // type.
  engine().log().line(adlog::rewardLine(adlog::kRewardedRewarded, amount, type));
}

}  // namespace ovr
