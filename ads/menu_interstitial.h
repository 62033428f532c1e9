// The menu interstitial of the in-level menu and the garage: requested when
// the screen comes up, its five events logged, shown only when it has loaded.
//
//   MenuInterstitial interstitial;
//   interstitial.request(engine());   // first frame
//   interstitial.showIfLoaded();      // at the scene change, never waited for
#pragma once

#include <memory>

#include "platform/ads.h"

namespace ovr {

class Engine;

class MenuInterstitial {
 public:
  // Nothing happens in an engine without an advertising service.
  void request(Engine& engine);
  void showIfLoaded();
  bool loaded() const { return ad_ && ad_->isLoaded(); }

 private:
  std::unique_ptr<InterstitialAd> ad_;
};

}  // namespace ovr
