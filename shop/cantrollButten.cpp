/*
 * Sets both arrow pairs and both buy buttons from one toggle each frame, so exactly one set is
 * active.
 */
#include "shop/cantrollButten.h"

namespace ovr {

void cantrollButten::onFrame() {
  const bool guns = toggleGun->isOn();
  for (size_t i = 0; i < 2; ++i) {
    NextGun[i]->setActive(guns);
    NextCar[i]->setActive(!guns);
  }
  buttonHadneAndShow[0]->setActive(guns);
  buttonHadneAndShow[1]->setActive(!guns);
}

}  // namespace ovr
