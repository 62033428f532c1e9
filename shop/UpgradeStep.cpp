#include "shop/UpgradeStep.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "weapons/BulletPlayer.h"
#include "weapons/gun_heat.h"
#include "weapons/rangeGan.h"

namespace ovr {

int upgradeStepsBought(int step) { return std::clamp(step - 1, 0, kUpgradeSteps); }

std::string upgradeStepLine(const UpgradeTrack& track, float before, bool addsToBase, int bought) {
  std::string line = std::to_string(bought) + "/" + std::to_string(kUpgradeSteps);
  if (bought >= kUpgradeSteps) return line + " all bought";
  // The figure in force now and after the next step: a bonus adds to the base, a rate replaces it.
  auto figure = [&](int steps) {
    if (steps == 0) return double(before);
    const double effect = track.effects[static_cast<size_t>(steps - 1)];
    return addsToBase ? before + effect : effect;
  };
  const long percent = std::lround((figure(bought + 1) / figure(bought) - 1) * 100);
  return line + " next " + (percent >= 0 ? "+" : "") + std::to_string(percent) + " %";
}

void UpgradeStep::onFirstFrame() {
  const int panels = (Damage ? 1 : 0) + (Heat ? 1 : 0) + (Range ? 1 : 0);
  if (panels != 1 || !Line) {
    engine().log().line("UpgradeStep: " + object().path() +
                        (!Line ? ": Line is not set" : ": needs exactly one of Damage, Heat and Range"));
    told_ = true;
  }
}

void UpgradeStep::onFrame() {
  if (told_) return;
  const int step = Damage ? Damage->cleck : Heat ? Heat->cleck : Range->cleck;
  if (step == shown_) return;
  shown_ = step;
  const int bought = upgradeStepsBought(step);
  if (Damage)
    Line->setText(upgradeStepLine(kDamageTrack, BulletPlayer::kBaseDamage, true, bought));
  else if (Heat)
    Line->setText(upgradeStepLine(kHeatTrack, kBuiltInHeatRate, false, bought));
  else
    Line->setText(upgradeStepLine(kRangeTrack, rangeGan::kBaseRange, false, bought));
}

}  // namespace ovr
