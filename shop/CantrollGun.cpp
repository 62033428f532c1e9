#include "shop/CantrollGun.h"

#include "flow/Cash.h"
#include "platform/engine.h"
#include "platform/number_format.h"
#include "shop/carousel_keys.h"
#include "shop/store_writes.h"

namespace ovr {

void CantrollGun::onFirstFrame() { ShowAd->setActive(false); }

void CantrollGun::onFrame() {
  if (!shownOnce_ || shownPrice_ != sallGun) {
    text->setText("$" + formatNumber(sallGun));
    shownOnce_ = true;
    shownPrice_ = sallGun;
  }
  numbreGun = wrapIndex(numbreGun, kCarouselEntries);
  if (numbreGun == 0) {
    sallGun = 0;
    numbreGunChange = 0;
    return;
  }
  const size_t k = static_cast<size_t>(numbreGun);
  if (engine().store().hasKey(kGunKeys[k])) {
    sallGun = 0;
    numbreGunChange = numbreGun;
  } else {
    sallGun = kGunPrices[k];
  }
}

void CantrollGun::sell() {
  // A press in the frame of a step may see an index not yet wrapped: only guns 1 to 3 are for sale.
  if (numbreGun < 1 || numbreGun >= kCarouselEntries) return;
  if (sallGun <= Cash::CashF) {
    Cash::CashF -= sallGun;
    engine().store().setInt(kGunKeys[static_cast<size_t>(numbreGun)], numbreGun);
    overwriteFloat(engine().store(), "CashF", Cash::CashF);
  } else {
    ShowAd->setActive(true);
  }
}

void CantrollGun::Close() { ShowAd->setActive(false); }

}  // namespace ovr
