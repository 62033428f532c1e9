// The range upgrade panel: ten steps of targeting range for the target-seeking guns.
// The store is the record of what was bought: the panel starts at step 1 and
// walks the stored step keys to its true step on its first frame.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "shop/upgrade_track.h"

namespace ovr {

class TargetUpdate : public Component {
 public:
  Ref<Slider> sliderTarget;
  float floatTarget = 0;
  bool onclick = false;
  int cleck = 0;
  float CashTarget = 0;
  Ref<Text> text;
  // The range of the step bought last while this panel was shown.
  float rangeUpdate = 0;

  void onFirstFrame() override;
  void onFrame() override;

  // The buy button: pressed, released (or left), clicked.
  void Onclicks() { onclick = true; }
  void Exitclicks() { onclick = false; }
  void buttensliderTarget();

 private:
  UpgradePanelState panel() { return {cleck, floatTarget, CashTarget, onclick}; }
  UpgradePanelView view_;
};

}  // namespace ovr
