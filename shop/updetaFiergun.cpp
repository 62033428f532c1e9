/*
 * Connects the heat panel's fields to the shared upgrade functions, using the heat track.
 */
#include "shop/updetaFiergun.h"

#include "platform/engine.h"
#include "weapons/FierGan.h"

namespace ovr {

void updetaFiergun::onFirstFrame() { cleck = 1; }

void updetaFiergun::onFrame() {
  view_.show(*text, *sliderHotfier, cleck, CashHotFier, floatHotFier);
  walkBoughtSteps(engine().store(), kHeatTrack, panel());
}

void updetaFiergun::buttensliderHotfier() {
  // A purchase changes the guns' rate at once; step 10, for example, sets effects[9], which is 4.
  if (int step = buyUpgradeStep(engine().store(), kHeatTrack, panel()))
    FierGan::m_floatSliderGunFier = kHeatTrack.effects[static_cast<size_t>(step - 1)];
}

}  // namespace ovr
