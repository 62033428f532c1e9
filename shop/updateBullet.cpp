/*
 * Connects the damage panel's fields to the shared upgrade functions, using the damage track.
 */
#include "shop/updateBullet.h"

#include "enemies/HealthEnemeis.h"
#include "platform/engine.h"

namespace ovr {

void updateBullet::onFirstFrame() { cleck = 1; }

void updateBullet::onFrame() {
  eraseStoreOnDeveloperKey(engine());
  // Drawing comes before the walk, so a step or price found this frame is shown on the next.
  view_.show(*text, *sliderBullet, cleck, CashBullet, floatBullet);
  walkBoughtSteps(engine().store(), kDamageTrack, panel());
}

void updateBullet::buttensliderBullet() {
  // The running game takes the new damage at once; 0 means no purchase and leaves it alone.
  if (int step = buyUpgradeStep(engine().store(), kDamageTrack, panel()))
    HealthEnemeis::AddDamge = kDamageTrack.effects[static_cast<size_t>(step - 1)];
}

}  // namespace ovr
