// The heat-rate upgrade panel: ten steps that slow how fast the guns heat while firing.
// The store is the record of what was bought: the panel starts at step 1 and
// walks the stored step keys to its true step on its first frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "shop/upgrade_track.h"

namespace ovr {

class updetaFiergun : public Component {
 public:
  Ref<Slider> sliderHotfier;
  float floatHotFier = 0;
  bool onclick = false;
  int cleck = 0;
  float CashHotFier = 0;
  Ref<Text> text;

  void onFirstFrame() override;
  void onFrame() override;

  // The buy button: pressed, released (or left), clicked.
  void Onclicks() { onclick = true; }
  void Exitclicks() { onclick = false; }
  void buttensliderHotfier();

 private:
  UpgradePanelState panel() { return {cleck, floatHotFier, CashHotFier, onclick}; }
  UpgradePanelView view_;
};

}  // namespace ovr
