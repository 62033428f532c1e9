// The damage upgrade panel: ten steps of extra damage per bullet hit, bought in order.
// The store is the record of what was bought: the panel starts at step 1 and
// walks the stored step keys to its true step on its first frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "shop/upgrade_track.h"

namespace ovr {

class updateBullet : public Component {
 public:
  Ref<Slider> sliderBullet;
  float floatBullet = 0;
  bool onclick = false;
  int cleck = 0;
  float CashBullet = 0;
  Ref<Text> text;

  void onFirstFrame() override;
  void onFrame() override;

  // The buy button: pressed, released (or left), clicked.
  void Onclicks() { onclick = true; }
  void Exitclicks() { onclick = false; }
  void buttensliderBullet();

 private:
  UpgradePanelState panel() { return {cleck, floatBullet, CashBullet, onclick}; }
  UpgradePanelView view_;
};

}  // namespace ovr
