// The in-level menu: quit to the menu or replay the level scene, each followed
// by the interstitial advert when one has loaded (never waited for).
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/component.h"

namespace ovr {

class ManegerMin : public Component {
 public:
  void onFirstFrame() override;
  void quet();
  void Repear();

 private:
  void showInterstitialIfLoaded();
  std::unique_ptr<InterstitialAd> interstitial_;
};

}  // namespace ovr
