// The in-level menu: quit to the menu or replay the level scene, each followed
// by the menu interstitial when one has loaded (never waited for).
#pragma once

#include "ads/menu_interstitial.h"
#include "platform/component.h"

namespace ovr {

class ManegerMin : public Component {
 public:
  void onFirstFrame() override;
  void quet();
  void Repear();

  MenuInterstitial interstitial;
};

}  // namespace ovr
