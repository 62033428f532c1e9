// What an upgrade panel says beside its price: the steps bought ("3/10") and what
// the next step adds to the figure the guns use, worked out from the same tables the
// purchase applies ("2/10 next +29 %": a bullet hit goes from 1.4 to 1.8 damage).
// Damage counts the hit's whole damage (1 plus the bonus); the heat rate and the
// targeting range count from the guns' built-in 15 before the first step.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"
#include "shop/TargetUpdate.h"
#include "shop/updateBullet.h"
#include "shop/updetaFiergun.h"

namespace ovr {

class UpgradeStep : public Component {
 public:
  // The panel read: one of the three.
  Ref<updateBullet> Damage;
  Ref<updetaFiergun> Heat;
  Ref<TargetUpdate> Range;
  Ref<Text> Line;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  int shown_ = -1;
  bool told_ = false;
};

// The steps bought on a panel whose next step to buy is `step` (the panels' `cleck`), 0 to 10.
int upgradeStepsBought(int step);
// The line for a track after `bought` steps: `before` is the figure with no step
// bought; a bonus (`addsToBase`) adds to it, a rate or range takes its place.
std::string upgradeStepLine(const UpgradeTrack& track, float before, bool addsToBase, int bought);

}  // namespace ovr
