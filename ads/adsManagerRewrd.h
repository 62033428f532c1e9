// adsManagerRewrd: the rewarded advert. Requested once on the first frame and
// never again, so it pays 10000 into the wallet at most once per life.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/component.h"

namespace ovr {

class adsManagerRewrd : public Component {
 public:
  static constexpr float kReward = 10000;

  void onFirstFrame() override;
  // Shows the advert when it has loaded. A tap that comes before the advert has
  // loaded (the cash panel can open in the menu's first half second) is kept and
  // the advert shows as soon as it loads, so the player's first tap counts.
  void ShowAdRewrad();
  bool showPending() const { return pending_; }

  std::unique_ptr<RewardedAd> rewardedAd;

 private:
  void earnedReward(float amount, const std::string& type);
  void loaded();
  bool paid_ = false;
  bool pending_ = false;
};

}  // namespace ovr
