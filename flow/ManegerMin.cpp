#include "flow/ManegerMin.h"

#include "platform/engine.h"

namespace ovr {

void ManegerMin::onFirstFrame() {
  AdService* ads = engine().service<AdService>();
  if (!ads) return;
  ads->initialize([] {});
  interstitial_ = ads->createInterstitial(ads->unitId("menu interstitial"), {});
  interstitial_->load(ads->buildRequest());
}

void ManegerMin::showInterstitialIfLoaded() {
  if (interstitial_ && interstitial_->isLoaded()) interstitial_->show();
}

void ManegerMin::quet() {
  engine().loadScene("Scene");
  showInterstitialIfLoaded();
}

void ManegerMin::Repear() {
  engine().loadScene("Scene3");
  showInterstitialIfLoaded();
}

}  // namespace ovr
