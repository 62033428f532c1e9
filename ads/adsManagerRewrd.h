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
  // Shows the advert when it has loaded; otherwise does nothing.
  void ShowAdRewrad();

  std::unique_ptr<RewardedAd> rewardedAd;

 private:
  void earnedReward(float amount, const std::string& type);
  bool paid_ = false;
};

}  // namespace ovr
