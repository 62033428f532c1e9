/*
 * Passes its own switch to readKey before fire, so the key is handled first each frame.
 */
#include "enemies/GunSwa.h"

namespace ovr {

void GunSwa::onFrame() {
  readKey(fiercliack);
  fire(fiercliack);
}

}  // namespace ovr
