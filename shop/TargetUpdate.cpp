/*
 * Connects the range panel's fields to the shared upgrade functions, using the range track.
 */
#include "shop/TargetUpdate.h"

#include "platform/engine.h"

namespace ovr {

void TargetUpdate::onFirstFrame() { cleck = 1; }

void TargetUpdate::onFrame() {
  eraseStoreOnDeveloperKey(engine());
  view_.show(*text, *sliderTarget, cleck, CashTarget, floatTarget);
  walkBoughtSteps(engine().store(), kRangeTrack, panel());
}

void TargetUpdate::buttensliderTarget() {
  // Steps count from 1 and 0 means nothing was bought, so step 1 reads effects[0].
  if (int step = buyUpgradeStep(engine().store(), kRangeTrack, panel()))
    rangeUpdate = kRangeTrack.effects[static_cast<size_t>(step - 1)];
}

}  // namespace ovr
