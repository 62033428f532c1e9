// ADbanrScript: the banner and interstitial keeper. The first keeper to come
// alive becomes ADbanrScript.Instance; a later one still requests its adverts
// and is removed at the end of its first frame. Both survive scene changes.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace ovr {

class ADbanrScript : public Component {
 public:
  // The one keeper that survives scene changes; none until the first comes alive.
  static ADbanrScript* Instance() { return instance.get(); }
  static void Instance(ADbanrScript* keeper) { instance = keeper; }
  static inline Ref<ADbanrScript> instance{};

  void onAlive() override;
  // Creates the banner while there is none, then writes "is banner is show".
  void Showbanner();
  // Loads again, shows the interstitial if it has loaded, and adds one more close handler.
  void ShowIinstertitial();

  // The keeper's units, from the deployment's configuration.
  std::string interstitlAdId;
  std::string bannerADId;
  std::unique_ptr<InterstitialAd> interstitialAd;
  AdRequest request;
  std::unique_ptr<BannerAd> bannerview;
  bool intersitialLoaded = false;
  bool intersitialClosed = false;

 private:
  AdService* ads_ = nullptr;
};

}  // namespace ovr
