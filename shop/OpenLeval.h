// The garage's buy and play buttons and its price label. The play button shows
// the menu interstitial when it has loaded, then loads "loading" at once.
#pragma once

#include "ads/menu_interstitial.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace ovr {

class OpenLeval : public Component {
 public:
  Ref<Text> text;
  // The car shown, copied from ADDWheel::NextWheel every frame.
  int Close = 0;
  // The menu interstitial, requested when the garage comes up.
  MenuInterstitial interstitial;

  void onFirstFrame() override;
  void onFrame() override;

  void WHEELNEW0();
  void WHEELB();
  void BuyB();
  void AllLeval();

 private:
  bool shownOnce_ = false;
  float shownPrice_ = 0;
};

}  // namespace ovr
